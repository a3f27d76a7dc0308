# Configures the project with Unix Makefiles in a fresh folder and speaks one language through
# Make. Ninja makes the folder of every output before running its command; Make does not, so a
# command that writes into a folder nobody made fails only there.
#   cmake -DSOURCE=<project> -DBINARY=<scratch folder> -P MakefilesBuild.cmake
file(REMOVE_RECURSE ${BINARY})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${BINARY} -G "Unix Makefiles"
  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(rc)
  message(FATAL_ERROR "Configuring with Unix Makefiles failed:\n${err}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BINARY} --target qv_narration_la
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc)
  message(FATAL_ERROR "Speaking the narration with Make failed:\n${out}\n${err}")
endif()
if(NOT EXISTS ${BINARY}/asset-build/narration/la.manifest)
  message(FATAL_ERROR "Make built qv_narration_la but wrote no asset-build/narration/la.manifest")
endif()
file(REMOVE_RECURSE ${BINARY})

# Runs the narration check on DIR (languages es and en) and passes only when it fails with EXPECT in its output.
execute_process(COMMAND ${TOOL} ${DIR} es en RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(FIND "${out}${err}" "${EXPECT}" at)
if(rc EQUAL 0)
  message(FATAL_ERROR "the check passed a broken set:\n${out}${err}")
elseif(at EQUAL -1)
  message(FATAL_ERROR "the check failed without saying \"${EXPECT}\":\n${out}${err}")
endif()
message(STATUS "failed as it should:\n${err}")

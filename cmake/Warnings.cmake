# Warning and sanitizer flags shared by every target of the project.
add_library(qv_flags INTERFACE)
target_compile_options(qv_flags INTERFACE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
# GCC 12's optimiser reports -Wrestrict on plain `"text" + std::string` concatenations inlined from
# libstdc++ (GCC bug 105329, fixed in 13): a false alarm in optimised builds only, so it is off there.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(qv_flags INTERFACE $<$<NOT:$<CONFIG:Debug>>:-Wno-restrict>)
endif()
if(QV_WERROR)
  target_compile_options(qv_flags INTERFACE -Werror)
endif()
if(QV_SANITIZE)
  target_compile_options(qv_flags INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(qv_flags INTERFACE -fsanitize=address,undefined)
endif()

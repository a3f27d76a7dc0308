# The fuzz preset builds only the save-file reader's libFuzzer target (clang), from the few
# sources it needs, so the rest of the project need not build with that compiler.
find_package(fmt REQUIRED)
add_executable(nrbf_fuzz
  tests/fuzz/NrbfFuzz.cpp
  engine/io/nrbf/Graph.cpp engine/io/nrbf/Reader.cpp engine/io/nrbf/Writer.cpp engine/io/AtomicFile.cpp
  engine/io/ReadFile.cpp engine/io/Printable.cpp engine/core/Log.cpp
  core/ProfileFile.cpp)
target_include_directories(nrbf_fuzz PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(nrbf_fuzz PRIVATE fmt::fmt)
target_compile_options(nrbf_fuzz PRIVATE -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -g)
target_link_options(nrbf_fuzz PRIVATE -fsanitize=fuzzer,address,undefined)

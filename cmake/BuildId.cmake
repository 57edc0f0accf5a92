# Writes OUT with the build's identity (TORVANE_BUILD_ID): the commit the
# source tree is at and, when the tree has uncommitted changes to what is
# built, a hash of them. Run at every build (cmake -P); the header changes
# only when the identity does. Recordings of play carry it, so a replay
# refuses a recording made by another build.
execute_process(COMMAND git -C "${SRC}" rev-parse --short=12 HEAD
  OUTPUT_VARIABLE head RESULT_VARIABLE rc OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(NOT rc EQUAL 0 OR head STREQUAL "")
  set(head "unversioned")
  set(diff "")
else()
  execute_process(COMMAND git -C "${SRC}" diff HEAD -- src content CMakeLists.txt cmake
    OUTPUT_VARIABLE diff ERROR_QUIET)
endif()
set(id "${head}")
if(NOT diff STREQUAL "")
  string(SHA1 hash "${diff}")
  string(SUBSTRING "${hash}" 0 12 hash)
  set(id "${head}+${hash}")
endif()
file(WRITE "${OUT}.tmp" "#define TORVANE_BUILD_ID \"${id}\"\n")
execute_process(COMMAND "${CMAKE_COMMAND}" -E copy_if_different "${OUT}.tmp" "${OUT}")
file(REMOVE "${OUT}.tmp")

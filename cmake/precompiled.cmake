# The standard headers most of the game's sources include, compiled once per tree into a header
# the game's libraries and programs take: reading them was two thirds of a clang compile.
# Clang only: through a precompiled header GCC 12 reports its own standard library's false
# out-of-bounds warnings, which it keeps quiet otherwise. So the GCC trees (the test tree
# among them) compile every source on its own, and a source that forgets to include a standard
# header it uses fails there.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(precompiled_default ON)
else()
  set(precompiled_default OFF)
endif()
option(QLM_PRECOMPILED "Compile the game with a precompiled header of the standard library"
       ${precompiled_default})
set(QLM_STANDARD_HEADERS <algorithm> <array> <cmath> <cstdint> <cstring> <optional> <span>
    <string> <string_view> <vector>)
if(QLM_PRECOMPILED)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/precompiled/standard.cpp
       CONTENT "// The object that carries the game's precompiled header.\n")
  add_library(qlm_standard_pch OBJECT ${CMAKE_BINARY_DIR}/precompiled/standard.cpp)
  target_precompile_headers(qlm_standard_pch PRIVATE ${QLM_STANDARD_HEADERS})
endif()

# TARGET takes the shared header, where the tree has it; with SDL, a header of its own: SDL's
# flags define _REENTRANT, and a header made without it is refused.
# Usage: qlm_precompiled(TARGET [SDL])
function(qlm_precompiled target)
  if(NOT QLM_PRECOMPILED)
    return()
  elseif("SDL" IN_LIST ARGN)
    target_precompile_headers(${target} PRIVATE ${QLM_STANDARD_HEADERS})
  else()
    target_precompile_headers(${target} REUSE_FROM qlm_standard_pch)
  endif()
endfunction()

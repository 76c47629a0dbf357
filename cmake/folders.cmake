# Each folder of the game is one library, and each tool one program, that sees and links only
# the folders it may include. The table is the include test's
# (tests/platform/include_boundary_test.cpp), read here so that there is one: a target's
# include path is a folder of links to just those folders, so a wrong #include does not
# compile, and a program links only the libraries of the folders it sees.
include(${CMAKE_CURRENT_LIST_DIR}/links.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/precompiled.cmake)

set(QLM_TABLE_SOURCE ${CMAKE_SOURCE_DIR}/tests/platform/include_boundary_test.cpp)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${QLM_TABLE_SOURCE})
file(READ ${QLM_TABLE_SOURCE} table)
string(REGEX MATCH "kAllowedIncludes = {[^;]*};" table "${table}")
string(REGEX MATCHALL "{\"[a-z/]+\",[^}]*}}" rows "${table}")
if(NOT rows)
  message(FATAL_ERROR "No folder table in ${QLM_TABLE_SOURCE}")
endif()
# The rows go bottom to top, so what a folder's own folders see is known before it.
foreach(row ${rows})
  string(REGEX REPLACE "^{\"([a-z/]+)\".*" "\\1" folder "${row}")
  string(REGEX REPLACE "^{\"[a-z/]+\"," "" row "${row}")
  string(REGEX MATCHALL "[a-z]+" allowed "${row}")
  set(seen ${folder})
  foreach(below ${allowed})
    get_property(below_seen GLOBAL PROPERTY QLM_SEES_${below})
    list(APPEND seen ${below} ${below_seen})
  endforeach()
  list(REMOVE_DUPLICATES seen)
  set_property(GLOBAL PROPERTY QLM_SEES_${folder} ${seen})
  set_property(GLOBAL PROPERTY QLM_LINKS_${folder} ${allowed})
endforeach()

# Gives TARGET the include path of FOLDER, a row of the table, and links it to the libraries
# of the folders that row allows, and gives it the precompiled header (SDL: for a target
# compiled with SDL's flags).
# Usage: qlm_sees(TARGET FOLDER [SDL])
function(qlm_sees target folder)
  get_property(seen GLOBAL PROPERTY QLM_SEES_${folder})
  if(NOT seen)
    message(FATAL_ERROR "${folder}: a folder the include table lacks")
  endif()
  string(REPLACE "/" "-" view_name ${folder})
  set(view ${CMAKE_BINARY_DIR}/include/${view_name})
  # A link the table no longer allows goes; the others stay as they are.
  file(GLOB_RECURSE present LIST_DIRECTORIES true ${view}/*)
  foreach(entry ${present})
    file(RELATIVE_PATH name ${view} ${entry})
    if(IS_SYMLINK ${entry} AND NOT name IN_LIST seen)
      file(REMOVE ${entry})
    endif()
  endforeach()
  foreach(visible ${seen})
    qlm_link(${CMAKE_SOURCE_DIR}/${visible} ${view}/${visible})
  endforeach()
  target_include_directories(${target} PRIVATE ${view})
  qlm_precompiled(${target} ${ARGN})
  get_property(links GLOBAL PROPERTY QLM_LINKS_${folder})
  list(TRANSFORM links PREPEND qlm_)
  target_link_libraries(${target} PRIVATE ${links})
endfunction()

# The library qlm_FOLDER of the sources directly in the calling folder.
function(qlm_folder_library folder)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(qlm_${folder} STATIC ${sources})
  qlm_sees(qlm_${folder} ${folder})
endfunction()

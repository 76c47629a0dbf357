# The game's four data files are generated from code into build/data, the folder the game
# runs from: quillomar-art and quillomar-sfx draw and synthesise, quillomar-archive packs.
# They are made once per checkout: a tree configured with QLM_DATA_TREE (another build tree
# of the same sources) takes that tree's data/ and gen/ as links, and its `data` target brings
# them up to date there, so the sanitized trees never draw or synthesise them again.
set(QLM_DATA_TREE "" CACHE PATH "A build tree whose data files this one uses (empty: make its own)")
set(QLM_DATA_DIR ${CMAKE_BINARY_DIR}/data)
set(QLM_ART_DIR ${CMAKE_BINARY_DIR}/gen/art)
set(QLM_SFX_DIR ${CMAKE_BINARY_DIR}/gen/sfx)
set(QLM_DATA_FILES ${QLM_DATA_DIR}/pic.dxg ${QLM_DATA_DIR}/sounds.dxw ${QLM_DATA_DIR}/engine.dat
    ${QLM_DATA_DIR}/sfx.dat)

if(QLM_DATA_TREE)
  if(NOT EXISTS ${QLM_DATA_TREE}/CMakeCache.txt)
    message(FATAL_ERROR "QLM_DATA_TREE: ${QLM_DATA_TREE} is not a configured build tree")
  endif()
  # Files of its own from before are replaced by the links.
  foreach(folder data gen)
    file(MAKE_DIRECTORY ${QLM_DATA_TREE}/${folder})
    qlm_link(${QLM_DATA_TREE}/${folder} ${CMAKE_BINARY_DIR}/${folder})
  endforeach()
  add_custom_target(data ALL
    COMMAND ${CMAKE_COMMAND} --build ${QLM_DATA_TREE} --target data
    BYPRODUCTS ${QLM_DATA_FILES}
    COMMENT "Bringing the data files of ${QLM_DATA_TREE} up to date"
    VERBATIM)
  return()
endif()

# A tree that took another's data before makes its own from now on.
foreach(folder data gen)
  if(IS_SYMLINK ${CMAKE_BINARY_DIR}/${folder})
    file(REMOVE ${CMAKE_BINARY_DIR}/${folder})
  endif()
endforeach()
file(MAKE_DIRECTORY ${QLM_DATA_DIR})
add_custom_command(
  OUTPUT ${QLM_DATA_DIR}/pic.dxg
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${QLM_ART_DIR}
  COMMAND quillomar-art ${QLM_ART_DIR}
  COMMAND quillomar-archive pack ${QLM_ART_DIR} ${QLM_DATA_DIR}/pic.dxg
  DEPENDS quillomar-art quillomar-archive
  COMMENT "Drawing the pictures into pic.dxg"
  VERBATIM)
add_custom_command(
  OUTPUT ${QLM_DATA_DIR}/sounds.dxw ${QLM_DATA_DIR}/engine.dat ${QLM_DATA_DIR}/sfx.dat
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${QLM_SFX_DIR}
  COMMAND quillomar-sfx ${QLM_SFX_DIR}
  COMMAND quillomar-archive pack ${QLM_SFX_DIR} ${QLM_DATA_DIR}/sounds.dxw
  COMMAND ${CMAKE_COMMAND} -E copy ${QLM_SFX_DIR}/engine.dat ${QLM_SFX_DIR}/sfx.dat ${QLM_DATA_DIR}
  DEPENDS quillomar-sfx quillomar-archive
  COMMENT "Synthesising the sounds into sounds.dxw, engine.dat and sfx.dat"
  VERBATIM)
add_custom_target(data ALL DEPENDS ${QLM_DATA_FILES})

# The game's four data files are generated from code into build/data, the folder the game
# runs from: quillomar-art and quillomar-sfx draw and synthesise, quillomar-archive packs.
set(QLM_DATA_DIR ${CMAKE_BINARY_DIR}/data)
set(QLM_ART_DIR ${CMAKE_BINARY_DIR}/gen/art)
set(QLM_SFX_DIR ${CMAKE_BINARY_DIR}/gen/sfx)
file(MAKE_DIRECTORY ${QLM_DATA_DIR})

set(QLM_DATA_FILES)
if(TARGET quillomar-art AND TARGET quillomar-archive)
  add_custom_command(
    OUTPUT ${QLM_DATA_DIR}/pic.dxg
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${QLM_ART_DIR}
    COMMAND quillomar-art ${QLM_ART_DIR}
    COMMAND quillomar-archive pack ${QLM_ART_DIR} ${QLM_DATA_DIR}/pic.dxg
    DEPENDS quillomar-art quillomar-archive
    COMMENT "Drawing the pictures into pic.dxg"
    VERBATIM)
  list(APPEND QLM_DATA_FILES ${QLM_DATA_DIR}/pic.dxg)
endif()
if(TARGET quillomar-sfx AND TARGET quillomar-archive)
  add_custom_command(
    OUTPUT ${QLM_DATA_DIR}/sounds.dxw ${QLM_DATA_DIR}/engine.dat ${QLM_DATA_DIR}/sfx.dat
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${QLM_SFX_DIR}
    COMMAND quillomar-sfx ${QLM_SFX_DIR}
    COMMAND quillomar-archive pack ${QLM_SFX_DIR} ${QLM_DATA_DIR}/sounds.dxw
    COMMAND ${CMAKE_COMMAND} -E copy ${QLM_SFX_DIR}/engine.dat ${QLM_SFX_DIR}/sfx.dat ${QLM_DATA_DIR}
    DEPENDS quillomar-sfx quillomar-archive
    COMMENT "Synthesising the sounds into sounds.dxw, engine.dat and sfx.dat"
    VERBATIM)
  list(APPEND QLM_DATA_FILES ${QLM_DATA_DIR}/sounds.dxw ${QLM_DATA_DIR}/engine.dat
       ${QLM_DATA_DIR}/sfx.dat)
endif()
add_custom_target(data ALL DEPENDS ${QLM_DATA_FILES})

# Run by cpack on the staged tree: Debian keeps its games in /usr/games, so the package links
# the launcher there too (the launcher follows the link to find the game).
set(root ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
file(RELATIVE_PATH target ${root}/games ${root}/${CPACK_QLM_LAUNCHER})
file(MAKE_DIRECTORY ${root}/games)
file(CREATE_LINK ${target} ${root}/games/quillomar SYMBOLIC)

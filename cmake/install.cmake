# Installing like a Linux game: the game and its data stay read-only under the prefix, and a
# launcher runs the game in the player's own folder; with them the desktop entry, the icons,
# the AppStream metainfo, the man pages and the repainting tool. `cpack -G DEB` packs the same
# tree for Debian.
include(GNUInstallDirs)

# The desktop entry, the icon, the metainfo and the window's class all go by this name.
set(QLM_APP_ID org.quillomar.Quillomar)
set(QLM_WEB_HOME "https://quillomar.example/" CACHE STRING
    "The game's web page; its screenshots/flight.png is the metainfo's screenshot")
set(QLM_MAINTAINER "Quillomar developers <quillomar@quillomar.example>" CACHE STRING
    "The Debian package's maintainer")

set(QLM_GAME_DIR ${CMAKE_INSTALL_LIBEXECDIR}/quillomar)
set(QLM_SHARE_DIR ${CMAKE_INSTALL_DATADIR}/quillomar)
set(QLM_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/quillomar)
set(QLM_PACKAGING_DIR ${CMAKE_BINARY_DIR}/packaging)
set(QLM_PACKAGING_SOURCE ${CMAKE_SOURCE_DIR}/packaging)

# The launcher finds the game and the data relative to itself, so a tree whose prefix is
# given only at install time works wherever it lands.
file(RELATIVE_PATH QLM_BIN_TO_GAME ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_LIBEXECDIR}/quillomar/quillomar)
file(RELATIVE_PATH QLM_BIN_TO_DATA ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/quillomar)
set(QLM_DATA_NAMES)
foreach(file ${QLM_DATA_FILES})
  get_filename_component(name ${file} NAME)
  string(APPEND QLM_DATA_NAMES " ${name}")
endforeach()
string(STRIP "${QLM_DATA_NAMES}" QLM_DATA_NAMES)

configure_file(${QLM_PACKAGING_SOURCE}/launcher.sh.in ${QLM_PACKAGING_DIR}/quillomar @ONLY)
configure_file(${QLM_PACKAGING_SOURCE}/desktop.in ${QLM_PACKAGING_DIR}/${QLM_APP_ID}.desktop
               @ONLY)
configure_file(${QLM_PACKAGING_SOURCE}/metainfo.xml.in
               ${QLM_PACKAGING_DIR}/${QLM_APP_ID}.metainfo.xml @ONLY)

# Man pages and the Debian changelog go compressed, without a time stamp.
set(QLM_COMPRESSED)
foreach(page quillomar.6 quillomar-archive.1 changelog)
  set(source ${QLM_PACKAGING_SOURCE}/${page}.in)
  configure_file(${source} ${QLM_PACKAGING_DIR}/${page} @ONLY)
  add_custom_command(
    OUTPUT ${QLM_PACKAGING_DIR}/${page}.gz
    COMMAND gzip -9 -n -k -f ${QLM_PACKAGING_DIR}/${page}
    DEPENDS ${source}
    VERBATIM)
  list(APPEND QLM_COMPRESSED ${QLM_PACKAGING_DIR}/${page}.gz)
endforeach()

# The metainfo's screenshot: a flight in the simulator, so it follows the game's look.
set(QLM_SCREENSHOT ${QLM_PACKAGING_DIR}/screenshots/flight.png)
file(MAKE_DIRECTORY ${QLM_PACKAGING_DIR}/screenshots ${QLM_PACKAGING_DIR}/screenshot-work)
add_custom_command(
  OUTPUT ${QLM_SCREENSHOT}
  COMMAND quillomar-sim --data ${QLM_DATA_DIR} --workdir ${QLM_PACKAGING_DIR}/screenshot-work
          ${QLM_PACKAGING_SOURCE}/screenshot.sim
  WORKING_DIRECTORY ${QLM_PACKAGING_DIR}/screenshots
  DEPENDS quillomar-sim ${QLM_DATA_FILES} ${QLM_PACKAGING_SOURCE}/screenshot.sim
          ${CMAKE_SOURCE_DIR}/tests/support/launched.simh
  COMMENT "Taking the screenshot of a flight"
  VERBATIM)

# The icon in the usual hicolor sizes, drawn by quillomar-art.
set(QLM_ICON_SIZES 16 22 24 32 48 64 128 256)
set(QLM_ICONS)
foreach(size ${QLM_ICON_SIZES})
  set(icon ${QLM_PACKAGING_DIR}/icons/${size}x${size}/apps/${QLM_APP_ID}.png)
  get_filename_component(folder ${icon} DIRECTORY)
  file(MAKE_DIRECTORY ${folder})
  add_custom_command(
    OUTPUT ${icon}
    COMMAND quillomar-art --icon ${size} ${icon}
    DEPENDS quillomar-art
    VERBATIM)
  list(APPEND QLM_ICONS ${icon})
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

add_custom_target(packaging ALL DEPENDS ${QLM_COMPRESSED} ${QLM_SCREENSHOT} ${QLM_ICONS})
# After the data target, whose commands would otherwise also run here, at the same time.
add_dependencies(packaging data)

install(TARGETS quillomar RUNTIME DESTINATION ${QLM_GAME_DIR})
install(FILES ${QLM_DATA_FILES} DESTINATION ${QLM_SHARE_DIR})
install(PROGRAMS ${QLM_PACKAGING_DIR}/quillomar DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS quillomar-archive RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${QLM_PACKAGING_DIR}/${QLM_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${QLM_PACKAGING_DIR}/${QLM_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${QLM_PACKAGING_DIR}/quillomar.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${QLM_PACKAGING_DIR}/quillomar-archive.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${QLM_PACKAGING_SOURCE}/copyright ${QLM_PACKAGING_DIR}/changelog.gz
        DESTINATION ${QLM_DOC_DIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillomar)
set(CPACK_PACKAGE_CONTACT "${QLM_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "single-player arcade space shooter")
set(CPACK_PACKAGE_DESCRIPTION "Fly one ship through a wide arena seen from above, against
drifting aliens and asteroids, with teleporters, pick-ups, a cockpit, three
missions and high-score tables. Every picture, sound and tune is made from
code.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${QLM_WEB_HOME}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The game's texts are set in Liberation Sans.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2 | fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_QLM_LAUNCHER ${CMAKE_INSTALL_BINDIR}/quillomar)
set(CPACK_PRE_BUILD_SCRIPTS ${QLM_PACKAGING_SOURCE}/deb_games_link.cmake)
include(CPack)

# What "cmake --install" puts where, and the Debian package CPack builds from it. The programs
# find their help pages and sounds at ../share/bridge-vexor from their own folder, so the
# installed tree works under any prefix.
include(GNUInstallDirs)

set(VEXOR_APP_ID org.bridgevexor.BridgeVexor)
set(VEXOR_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)

install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/help/ DESTINATION ${CMAKE_INSTALL_DATADIR}/bridge-vexor/help)
# The prepared tournament sessions and challenge sets, found beside the help by their indexes.
install(FILES ${PROJECT_SOURCE_DIR}/data/acbl.lis ${PROJECT_SOURCE_DIR}/data/chldgs.lis
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bridge-vexor)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/tournaments DESTINATION ${CMAKE_INSTALL_DATADIR}/bridge-vexor)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/challenges DESTINATION ${CMAKE_INSTALL_DATADIR}/bridge-vexor
        PATTERN source EXCLUDE)
install(FILES ${VEXOR_PACKAGING_DIR}/vexor.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
if(VEXOR_BUILD_GUI)
  install(FILES ${VEXOR_PACKAGING_DIR}/${VEXOR_APP_ID}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${VEXOR_PACKAGING_DIR}/${VEXOR_APP_ID}.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  install(FILES ${VEXOR_PACKAGING_DIR}/${VEXOR_APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()

set(CPACK_PACKAGE_NAME bridge-vexor)
set(CPACK_PACKAGE_VENDOR "The Bridge Vexor developers")
set(CPACK_PACKAGE_CONTACT "The Bridge Vexor developers <bridge-vexor@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Contract bridge against three computer players")
set(CPACK_PACKAGE_INSTALL_DIRECTORY bridge-vexor)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_PACKAGE_DESCRIPTION
    "The computer bids by flowcharts, plays by rules checked by a double-dummy\nsearch, keeps rubber, Chicago and duplicate scores and teaches. Includes the\nvexor command-line tool.")
# The Qt, DDS and C++ runtime libraries the programs link against, found by dpkg-shlibdeps.
find_program(VEXOR_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(VEXOR_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()
# Qt loads these plugins at run time, so no library lookup can see that the window needs them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6svg6, libqt6multimedia6, hicolor-icon-theme")
include(CPack)

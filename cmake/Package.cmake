# The Debian package: cpack -G DEB in the build folder (tools/package makes a
# release build for it) writes gapshot_<version>_amd64.deb with the "game"
# component installed under /usr. Its Depends come from dpkg-shlibdeps, plus
# the fonts the game's text uses; it recommends xdg-utils, which opens the
# menu's links, and the colour emoji face that names with emoji draw through.
# cpack installs what is built and builds nothing itself: the package test
# runs it beside the rest of the suite, and tools/package builds only what the
# package holds (otherwise cpack would build every test program first).
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME gapshot)
set(CPACK_PACKAGE_VENDOR "The Gapshot developers")
set(CPACK_PACKAGE_CONTACT "The Gapshot developers <developers@gapshot.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "table game of slingshot pucks")
set(CPACK_PACKAGE_DESCRIPTION "A wall with a narrow gap splits the table into your half and your
opponent's. Drag a puck onto your elastic band, pull it back, aim and let
go: every piece you get through the gap scores while it lies on the far
side. An arcade mode against a computer opponent, a two-player mode on one
screen, pucks, avatars and tables to unlock, and a practice corner.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, fonts-noto-color-emoji")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL game)
include(CPack)

# Where `cmake --install` puts the game, following Debian's layout for games:
# the program in <prefix>/games, its data in <prefix>/share/games/gapshot.
# The program finds its data relative to itself first, so an installed tree
# can be moved as a whole; the absolute folder is the fallback.
include(GNUInstallDirs)
set(GAPSHOT_INSTALL_PROGRAM_DIR "games" CACHE STRING "Where the program is installed, under the prefix")
set(GAPSHOT_INSTALL_DATA_DIR "${CMAKE_INSTALL_DATADIR}/games/gapshot" CACHE STRING "Where the game's data is installed, under the prefix")
file(RELATIVE_PATH GAPSHOT_DATA_FROM_PROGRAM "/prefix/${GAPSHOT_INSTALL_PROGRAM_DIR}" "/prefix/${GAPSHOT_INSTALL_DATA_DIR}")

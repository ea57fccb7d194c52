# Every third-party library comes from a Debian package.
find_package(PkgConfig REQUIRED)
find_package(SDL2 REQUIRED)
find_package(SDL2_image REQUIRED)
find_package(SDL2_ttf REQUIRED)
find_package(SDL2_mixer REQUIRED)
find_package(box2d REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(CURL REQUIRED)
find_package(libzip REQUIRED)
find_package(spdlog REQUIRED)
find_package(CLI11 REQUIRED)
find_package(glm REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(Threads REQUIRED)
# Pictures of downloaded packs are decoded a few rows a frame.
find_package(PNG REQUIRED)
# The local pack server and the tests' misbehaving server.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
# Debian's DejaVu faces (fonts-dejavu-core), which the game's text uses by file name.
set(GAPSHOT_SYSTEM_FONT_DIR /usr/share/fonts/truetype/dejavu)
set(GAPSHOT_FONTS DejaVuSans.ttf DejaVuSans-Bold.ttf)
# Grapheme boundaries of typed text (a name is cut between whole characters, emoji sequences included).
pkg_check_modules(UTF8PROC REQUIRED IMPORTED_TARGET libutf8proc)

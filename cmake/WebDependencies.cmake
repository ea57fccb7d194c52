# The browser build's libraries: the C and C++ libraries that tools/web/libraries.sh
# built for WebAssembly from Debian's source packages (GAPSHOT_WASM_PREFIX), and
# the header-only ones straight from Debian's headers. The targets carry the
# names the native build's packages give them, so the engine links the same list.
if(NOT GAPSHOT_WASM_PREFIX)
  message(FATAL_ERROR "GAPSHOT_WASM_PREFIX names the folder tools/web/libraries.sh built the libraries into")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH ${GAPSHOT_WASM_PREFIX})
# Only there: emscripten's own folders hold a config for its SDL2 port, which downloads.
foreach(package SDL2 SDL2_image SDL2_ttf SDL2_mixer box2d libzip)
  find_package(${package} CONFIG REQUIRED PATHS ${GAPSHOT_WASM_PREFIX} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
endforeach()
set(SQLite3_INCLUDE_DIR ${GAPSHOT_WASM_PREFIX}/include)
set(SQLite3_LIBRARY ${GAPSHOT_WASM_PREFIX}/lib/libsqlite3.a)
find_package(SQLite3 REQUIRED)
set(ZLIB_INCLUDE_DIR ${GAPSHOT_WASM_PREFIX}/include)
set(ZLIB_LIBRARY ${GAPSHOT_WASM_PREFIX}/lib/libz.a)
set(PNG_PNG_INCLUDE_DIR ${GAPSHOT_WASM_PREFIX}/include)
set(PNG_LIBRARY ${GAPSHOT_WASM_PREFIX}/lib/libpng16.a)
find_package(PNG REQUIRED)
# The native build finds libutf8proc through pkg-config; the same name here.
add_library(PkgConfig::UTF8PROC STATIC IMPORTED)
set_target_properties(PkgConfig::UTF8PROC PROPERTIES IMPORTED_LOCATION ${GAPSHOT_WASM_PREFIX}/lib/libutf8proc.a
  INTERFACE_INCLUDE_DIRECTORIES ${GAPSHOT_WASM_PREFIX}/include INTERFACE_COMPILE_DEFINITIONS UTF8PROC_STATIC)

function(gs_web_alias name target)
  if(NOT TARGET ${name})
    add_library(${name} INTERFACE IMPORTED)
    target_link_libraries(${name} INTERFACE ${target})
  endif()
endfunction()
gs_web_alias(SDL2::SDL2 SDL2::SDL2-static)
gs_web_alias(SDL2_image::SDL2_image SDL2_image::SDL2_image-static)
gs_web_alias(SDL2_ttf::SDL2_ttf SDL2_ttf::SDL2_ttf-static)
gs_web_alias(SDL2_mixer::SDL2_mixer SDL2_mixer::SDL2_mixer-static)

# Debian's header-only libraries, through a folder of links to their own
# folders only: /usr/include itself holds the native C library's headers.
set(GAPSHOT_WEB_HEADERS ${CMAKE_BINARY_DIR}/debian-headers)
file(MAKE_DIRECTORY ${GAPSHOT_WEB_HEADERS})
foreach(folder nlohmann glm spdlog fmt CLI)
  if(NOT EXISTS /usr/include/${folder})
    message(FATAL_ERROR "/usr/include/${folder} is missing: tools/web/build installs the Debian packages that hold it")
  endif()
  file(CREATE_LINK /usr/include/${folder} ${GAPSHOT_WEB_HEADERS}/${folder} SYMBOLIC)
endforeach()
function(gs_web_headers name)
  add_library(${name} INTERFACE IMPORTED)
  target_include_directories(${name} SYSTEM INTERFACE ${GAPSHOT_WEB_HEADERS})
  target_compile_definitions(${name} INTERFACE ${ARGN})
endfunction()
gs_web_headers(nlohmann_json::nlohmann_json)
gs_web_headers(glm::glm)
gs_web_headers(CLI11::CLI11)
# spdlog and fmt as headers only: Debian's compiled libraries are native code.
gs_web_headers(spdlog::spdlog SPDLOG_FMT_EXTERNAL FMT_HEADER_ONLY)

# CMake knows no whole-archive linking for emscripten; its linker (wasm-ld) takes GNU ld's flags.
set(CMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
set(CMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)

# The page's file system holds Debian's DejaVu faces here (src/app/web).
set(GAPSHOT_SYSTEM_FONT_DIR /fonts)
set(GAPSHOT_FONTS DejaVuSans.ttf DejaVuSans-Bold.ttf)

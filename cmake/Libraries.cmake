find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)

# Each of these is linked as PkgConfig::<first word>.
pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(egl REQUIRED IMPORTED_TARGET egl)
pkg_check_modules(openal REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(opus REQUIRED IMPORTED_TARGET opusfile)
pkg_check_modules(text REQUIRED IMPORTED_TARGET freetype2 harfbuzz fribidi)
pkg_check_modules(png REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(webp REQUIRED IMPORTED_TARGET libwebp)
pkg_check_modules(crypto REQUIRED IMPORTED_TARGET libcrypto)
pkg_check_modules(zlib REQUIRED IMPORTED_TARGET zlib)
pkg_check_modules(zip REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(svg REQUIRED IMPORTED_TARGET librsvg-2.0 pugixml)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
# The bench watches the game's window through it.
pkg_check_modules(x11 REQUIRED IMPORTED_TARGET x11)

# These are loaded on first use, so only their headers are needed: linking them would add some 50 ms and
# 30 MiB to every start.
pkg_check_modules(lazy REQUIRED libavcodec libavutil libswscale libswresample libcurl)
add_library(lazy_libraries INTERFACE)
target_include_directories(lazy_libraries SYSTEM INTERFACE ${lazy_INCLUDE_DIRS})
target_link_libraries(lazy_libraries INTERFACE ${CMAKE_DL_LIBS})

# The libraries the framework needs on Windows beyond the system's: libpng and libjpeg, static,
# built from Debian's source packages by build-libraries.sh (into VUSKO_WINDOWS_LIBRARIES), and
# zlib from Debian's libz-mingw-w64-dev. Everything is linked statically, so that the game is
# one program with no libraries of MinGW beside it.
set(ZLIB_USE_STATIC_LIBS ON)
find_package(ZLIB REQUIRED)
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
target_link_libraries(vusko_core PUBLIC PNG::PNG JPEG::JPEG ZLIB::ZLIB)
target_include_directories(vusko_core BEFORE PRIVATE ${CMAKE_CURRENT_LIST_DIR}/include)

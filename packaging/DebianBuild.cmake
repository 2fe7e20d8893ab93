# The Debian package's build (VUSKO_DEBIAN_BUILD=ON): the game's code compiled and linked as
# Debian builds its own packages, and reproducibly. Included before any target is made, so that
# every object of the game (the framework's modules, the game's sources, the pictures and the
# program's main) gets these flags. The ordinary build never includes it, so its flags (and the
# shared compiler cache's entries for them) stay as they are.
#
# - dpkg-buildflags with every hardening feature: _FORTIFY_SOURCE, the strong stack protector,
#   format checks, relro and immediate binding; and the source tree's path mapped to "." in
#   everything compiled (-ffile-prefix-map), as Debian's builds do.
# - -fstack-clash-protection and -fcf-protection, which Debian's compilers get from
#   dpkg-buildflags from dpkg 1.22 on, and bookworm's dpkg (1.21) does not yet give.
# - The build folder's path mapped too (the generated sources live there), so that two builds
#   in different folders make the same program: same debug information, same build id.
# - Every compile run with SOURCE_DATE_EPOCH from the last commit (with-commit-date.sh), which
#   GCC takes for the framework's __DATE__ and __TIME__.

find_program(VUSKO_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)

foreach(kind CPPFLAGS CFLAGS CXXFLAGS LDFLAGS)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all ${VUSKO_DPKG_BUILDFLAGS} --get ${kind}
        WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
        OUTPUT_VARIABLE VUSKO_DEB_${kind}
        OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()

set(VUSKO_DEB_EXTRA "-fstack-clash-protection -fcf-protection -ffile-prefix-map=${CMAKE_BINARY_DIR}=build")
string(APPEND CMAKE_C_FLAGS " ${VUSKO_DEB_CPPFLAGS} ${VUSKO_DEB_CFLAGS} ${VUSKO_DEB_EXTRA}")
string(APPEND CMAKE_CXX_FLAGS " ${VUSKO_DEB_CPPFLAGS} ${VUSKO_DEB_CXXFLAGS} ${VUSKO_DEB_EXTRA}")
string(APPEND CMAKE_EXE_LINKER_FLAGS " ${VUSKO_DEB_LDFLAGS}")
message(STATUS "Debian build: C++ flags${CMAKE_CXX_FLAGS}; linker flags${CMAKE_EXE_LINKER_FLAGS}")

set(VUSKO_WITH_COMMIT_DATE sh ${CMAKE_SOURCE_DIR}/packaging/with-commit-date.sh ${CMAKE_SOURCE_DIR})
if(CCACHE_PROGRAM)
    list(APPEND VUSKO_WITH_COMMIT_DATE ${CCACHE_PROGRAM})
endif()
set(CMAKE_C_COMPILER_LAUNCHER ${VUSKO_WITH_COMMIT_DATE})
set(CMAKE_CXX_COMPILER_LAUNCHER ${VUSKO_WITH_COMMIT_DATE})

# The checks read every compile command.
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

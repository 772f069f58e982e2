# Installing the game and making its Debian package.
#   cmake --install build --prefix ~/.local
#       games/lumora, share/man/man6/lumora.6.gz, share/doc/lumora/{README.md,
#       copyright,changelog.gz}
#   cpack -G DEB --config build/CPackConfig.cmake
#       lumora_<version>_<architecture>.deb, installing under /usr
include(GNUInstallDirs)

# Debian places games in /usr/games, and /usr/local/games is on its users'
# PATH as well.
set(LUMORA_INSTALL_GAMESDIR games CACHE STRING "Folder under the prefix for the game's binary")
# GNUInstallDirs would name the documentation folder after the project
# ("Lumora"); the package and the program are "lumora".
set(LUMORA_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/lumora)
find_program(LUMORA_GZIP gzip REQUIRED)

# Compresses source into target at configure time, as Debian wants manuals
# and changelogs: the best compression, no name or time stamp inside.
function(lumora_gzip source target)
  execute_process(COMMAND ${LUMORA_GZIP} -9 -n -c ${source} OUTPUT_FILE ${target}
    RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip could not compress ${source}")
  endif()
endfunction()

# The manual carries the version of the program it describes.
configure_file(${PROJECT_SOURCE_DIR}/man/lumora.6.in ${PROJECT_BINARY_DIR}/lumora.6 @ONLY)
lumora_gzip(${PROJECT_BINARY_DIR}/lumora.6 ${PROJECT_BINARY_DIR}/lumora.6.gz)

# The package is its own upstream (a native package): its changelog is
# changelog.gz, and its newest entry names the project's version.
set(LUMORA_CHANGELOG ${PROJECT_SOURCE_DIR}/cmake/debian/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${LUMORA_CHANGELOG}
  ${PROJECT_SOURCE_DIR}/LICENSE)
file(STRINGS ${LUMORA_CHANGELOG} LUMORA_CHANGELOG_TOP LIMIT_COUNT 1)
if(NOT LUMORA_CHANGELOG_TOP MATCHES "^lumora \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "cmake/debian/changelog: the newest entry is not version ${PROJECT_VERSION}")
endif()
lumora_gzip(${LUMORA_CHANGELOG} ${PROJECT_BINARY_DIR}/changelog.gz)

# Debian's copyright file in its machine-readable form, the licence taken
# from LICENSE (Debian calls the MIT licence "Expat"): each line indented by
# one space, an empty line written as " .".
file(READ ${PROJECT_SOURCE_DIR}/LICENSE LUMORA_LICENSE)
string(REGEX REPLACE "^MIT License\n\nCopyright[^\n]*\n\n" "" LUMORA_LICENSE "${LUMORA_LICENSE}")
string(REGEX REPLACE "\n+$" "" LUMORA_LICENSE "${LUMORA_LICENSE}")
string(REPLACE "\n\n" "\n.\n" LUMORA_LICENSE "${LUMORA_LICENSE}")
string(REPLACE "\n" "\n " LUMORA_LICENSE "${LUMORA_LICENSE}")
file(WRITE ${PROJECT_BINARY_DIR}/copyright
  "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
  "Upstream-Name: lumora\n"
  "\n"
  "Files: *\n"
  "Copyright: 2026 the Lumora developers\n"
  "License: Expat\n"
  " ${LUMORA_LICENSE}\n")

install(TARGETS lumora RUNTIME DESTINATION ${LUMORA_INSTALL_GAMESDIR})
install(FILES ${PROJECT_BINARY_DIR}/lumora.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_BINARY_DIR}/copyright
  ${PROJECT_BINARY_DIR}/changelog.gz DESTINATION ${LUMORA_DOC_DIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lumora)
set(CPACK_PACKAGE_VENDOR "Lumora developers")
set(CPACK_PACKAGE_CONTACT "Lumora developers <dev@lumora.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "pentomino puzzle game for the text terminal")
set(CPACK_PACKAGE_DESCRIPTION
  "Pick a board, lay the twelve pentominoes (or the fourteen letter pieces of\n"
  "the 9x9 vartel board) with the keyboard, and let the game find every\n"
  "solution that completes your position. An Expert game races a clock over\n"
  "a series of boards for a place in the Table of Honor.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The Depends field (libc6, libncursesw6, libtinfo6, libstdc++6, libgcc-s1
# with their least versions) comes from the libraries the binary links, as
# dpkg-shlibdeps (package dpkg-dev) reads them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)

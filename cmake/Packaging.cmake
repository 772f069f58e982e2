# Installing the game and making its Debian package.
#   cmake --install build --prefix ~/.local
#       bin/lumora, share/man/man6/lumora.6, share/doc/lumora/README.md
#   cpack -G DEB --config build/CPackConfig.cmake
#       lumora_<version>_<architecture>.deb, installing under /usr
include(GNUInstallDirs)

# The manual carries the version of the program it describes.
configure_file(${PROJECT_SOURCE_DIR}/man/lumora.6.in ${PROJECT_BINARY_DIR}/lumora.6 @ONLY)

install(TARGETS lumora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_BINARY_DIR}/lumora.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
# GNUInstallDirs would name the documentation folder after the project
# ("Lumora"); the package and the program are "lumora".
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/lumora)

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

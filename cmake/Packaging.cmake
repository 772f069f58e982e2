# Installing the game.
#   cmake --install build --prefix ~/.local
#       bin/lumora, share/man/man6/lumora.6, share/doc/lumora/README.md
include(GNUInstallDirs)

# The manual carries the version of the program it describes.
configure_file(${PROJECT_SOURCE_DIR}/man/lumora.6.in ${PROJECT_BINARY_DIR}/lumora.6 @ONLY)

install(TARGETS lumora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_BINARY_DIR}/lumora.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
# GNUInstallDirs would name the documentation folder after the project
# ("Lumora"); the package and the program are "lumora".
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/lumora)

# Run by cpack on the staged files: Debian keeps the programs of games in /usr/games. The
# launcher still finds share/ and libexec/ one folder up.
if(CPACK_GENERATOR STREQUAL "DEB")
    set(staged ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
    file(RENAME ${staged}/bin ${staged}/games)
endif()

# SPDX-License-Identifier: GPL-3.0-or-later
# Where an installed QUILMO lies, and its Debian package (scripts/package.sh builds it).
include(GNUInstallDirs)

# The project has no mail address of its own: the default names the project's place on GitHub
# (QUILMO_HOMEPAGE), whose issue tracker is where reports go. Whoever publishes a package sets a
# real address.
set(QUILMO_MAINTAINER "QUILMO developers <quilmo@users.noreply.github.com>"
    CACHE STRING "Maintainer of the Debian package: a name and a mail address")

# Whatever the umask of the build: folders 0755, files 0644, the program 0755.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS quilmo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The program looks for its help file beside itself, then in ../share/quilmo; beside it lie
# those of the other languages.
install(FILES help/quilmo.HLP help/quilmo_de.HLP DESTINATION ${CMAKE_INSTALL_DATADIR}/quilmo)
install(FILES data/io.github.quilmo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/io.github.quilmo.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES data/io.github.quilmo.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# Lets the user at the seat open FTDI adapters; where Debian's packages put their udev rules.
install(FILES data/60-quilmo-ftdi.rules DESTINATION lib/udev/rules.d)

# The manual page, the licence and the changelog as Debian keeps them: compressed with gzip -9
# and no time stamp, so that the same sources give the same package.
set(doc_build ${PROJECT_BINARY_DIR}/doc)
configure_file(docs/quilmo.1.in ${doc_build}/quilmo.1 @ONLY)
configure_file(data/debian/changelog.in ${doc_build}/changelog @ONLY)
configure_file(data/debian/copyright.in ${doc_build}/copyright @ONLY)
add_custom_command(OUTPUT ${doc_build}/quilmo.1.gz ${doc_build}/changelog.gz
    COMMAND gzip -9nkf ${doc_build}/quilmo.1 ${doc_build}/changelog
    DEPENDS ${doc_build}/quilmo.1 ${doc_build}/changelog
    COMMENT "Compressing the manual page and the changelog")
add_custom_target(quilmo_docs ALL DEPENDS ${doc_build}/quilmo.1.gz ${doc_build}/changelog.gz)
install(FILES ${doc_build}/quilmo.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES README.md docs/controls.md ${doc_build}/copyright ${doc_build}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_PACKAGE_NAME quilmo)
set(CPACK_PACKAGE_VENDOR "The QUILMO developers")
set(CPACK_PACKAGE_CONTACT "${QUILMO_MAINTAINER}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${QUILMO_HOMEPAGE}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_INSTALL_DIRECTORY /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT) # quilmo_VERSION_ARCH.deb
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON) # dependencies computed from the program's libraries
# Besides the libraries: the fonts the window's layout was measured with (the designs' Arial and
# Courier New), and Qt's SVG plugins, which draw the window's icon.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, libqt6svg6")
# Qt's own texts (the buttons of its dialogs) in the languages QUILMO speaks besides English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
# The synopsis comes first; the paragraphs below it are wrapped under 80 columns.
string(JOIN "\n" CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "QUILMO drives a DDS (direct digital synthesis) chip wired to a PC parallel"
    "port (Linux ppdev), an FTDI USB adapter in bit-bang mode or four GPIO lines,"
    "and uses it as the VFO of a receiver and a transmitter: type, step, slide or"
    "sweep two frequencies in kHz, keep bands and a database of frequencies."
    ""
    "WSJT-X, fldigi and loggers can read and tune it over Hamlib's rigctld"
    "network protocol.")
set(CPACK_GENERATOR DEB)
include(CPack)

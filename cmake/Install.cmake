# SPDX-License-Identifier: GPL-3.0-or-later
# Where an installed QUILMO lies, and its Debian package (scripts/package.sh builds it).
include(GNUInstallDirs)

# The project has no mail address of its own: the default names the project's place on GitHub
# (QUILMO_HOMEPAGE), whose issue tracker is where reports go. Whoever publishes a package sets a
# real address.
set(QUILMO_MAINTAINER "QUILMO developers <quilmo@users.noreply.github.com>"
    CACHE STRING "Maintainer of the Debian package: a name and a mail address")
# Where the metadata's screenshots lie; the README shows the same files.
set(QUILMO_SCREENSHOTS "https://raw.githubusercontent.com/quilmo/quilmo/main/docs/screenshots"
    CACHE STRING "The address of the folder docs/screenshots as served from the repository")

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
set(doc_build ${PROJECT_BINARY_DIR}/doc)
configure_file(data/io.github.quilmo.metainfo.xml.in ${doc_build}/io.github.quilmo.metainfo.xml
               @ONLY)
install(FILES ${doc_build}/io.github.quilmo.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# What only a system's own tree uses is the component "system": udev reads no rules, lintian
# no overrides from a prefix in a home folder (scripts/run.sh installs the rest, the default
# component, "Unspecified").
# The rule lets the user at the seat open FTDI adapters; where Debian's packages put theirs.
install(FILES data/60-quilmo-ftdi.rules DESTINATION lib/udev/rules.d COMPONENT system)
install(FILES data/debian/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME quilmo COMPONENT system)

# The package's version is the program's with a Debian revision.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
# The manual page, the licence, the changelogs and the longer documents as Debian keeps them:
# compressed with gzip -9 and no time stamp, so that the same sources give the same package.
configure_file(docs/quilmo.1.in ${doc_build}/quilmo.1 @ONLY)
configure_file(docs/changelog ${doc_build}/changelog COPYONLY)
configure_file(data/debian/changelog.Debian.in ${doc_build}/changelog.Debian @ONLY)
configure_file(data/debian/copyright.in ${doc_build}/copyright @ONLY)
configure_file(README.md ${doc_build}/README.md COPYONLY)
configure_file(docs/controls.md ${doc_build}/controls.md COPYONLY)
set(compressed quilmo.1 changelog changelog.Debian README.md controls.md)
list(TRANSFORM compressed PREPEND ${doc_build}/)
list(TRANSFORM compressed APPEND .gz OUTPUT_VARIABLE gzipped)
add_custom_command(OUTPUT ${gzipped}
    COMMAND gzip -9nkf ${compressed}
    DEPENDS ${compressed}
    COMMENT "Compressing the manual page, the changelogs and the longer documents")
add_custom_target(quilmo_docs ALL DEPENDS ${gzipped})
list(POP_FRONT gzipped manual)
install(FILES ${manual} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${doc_build}/copyright ${gzipped} DESTINATION ${CMAKE_INSTALL_DOCDIR})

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
# Courier New), a proportional sans for the menus, tabs and help (fontconfig takes Liberation
# as its one font otherwise, whose sans alias is then Liberation Mono), and Qt's SVG plugins,
# which draw the window's icon.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core, libqt6svg6")
# Qt's own texts (the buttons of its dialogs) in the languages QUILMO speaks besides English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
# The tools the documentation names: rigctl, gpiodetect and gpioinfo, i2cdetect.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "libhamlib-utils, gpiod, i2c-tools")
# The synopsis comes first; the paragraphs below it are wrapped under 80 columns.
string(JOIN "\n" CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "QUILMO drives a DDS (direct digital synthesis) chip wired to a PC parallel"
    "port (Linux ppdev), an FTDI USB adapter in bit-bang mode or four GPIO lines,"
    "or an Si5351A clock generator on an I2C bus, and uses it as the VFO of a"
    "receiver and a transmitter: type, step, slide or sweep two frequencies in"
    "kHz, keep bands and a database of frequencies."
    ""
    "The AD9850, AD9851, AD9833/AD9837 and AD9834/AD9838 modules are supported"
    "besides the classic two-register chip. WSJT-X, fldigi and loggers can read"
    "and tune it over Hamlib's rigctld network protocol.")
set(CPACK_GENERATOR DEB)
include(CPack)

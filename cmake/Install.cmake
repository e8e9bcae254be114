# The installed layout and the Debian package:
#   bin/marevold, bin/marevold-cli
#   lib/marevold/plugins/                the sound, a plugin the window loads after its first frame
#   share/marevold/                      every shipped file of assets/ (help, rules, sounds, melody)
#   share/icons/hicolor/*/apps/          the icon, PNGs 16..256 rendered from our SVG, and the SVG
#   share/applications/, share/metainfo/ the menu entry and the AppStream description
#   share/man/man6/                      the manual pages of both programs
#   share/doc/marevold/                  copyright and changelog
# The program finds its shipped files beside itself (build tree, portable copy) or in
# ../share/marevold (src/ui/help_files.cpp), so the same files serve both.
include(GNUInstallDirs)

# The programs print the version of src/core/version.h; the package must carry the same.
file(STRINGS ${CMAKE_SOURCE_DIR}/src/core/version.h version_line REGEX "kProgramVersion = ")
if(NOT version_line MATCHES "\"${PROJECT_VERSION}\"")
    message(FATAL_ERROR "src/core/version.h does not say version ${PROJECT_VERSION}")
endif()

set(MAREVOLD_APP_ID org.marevold.Marevold)
set(MAREVOLD_PACKAGING ${CMAKE_SOURCE_DIR}/packaging)
set(MAREVOLD_SHARE ${CMAKE_INSTALL_DATADIR}/marevold)

if(TARGET marevold-cli)
    install(TARGETS marevold-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
if(TARGET marevold)
    install(TARGETS marevold RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    # Beside bin/ or games/, where src/sound/sound_plugin.cpp looks for it; not the multiarch
    # folder, which a private plugin has no business in, and a folder below lib/marevold, so
    # that cpack does not take it for a library of the system's and call ldconfig for it.
    install(TARGETS marevold_sound_plugin LIBRARY DESTINATION lib/marevold/plugins
            PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endif()

# Whatever lies in assets/ is shipped: a new sound or document needs no line here.
file(GLOB MAREVOLD_SHIPPED_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
install(FILES ${MAREVOLD_SHIPPED_FILES} DESTINATION ${MAREVOLD_SHARE})

# The icon: the SVG is the source, the PNGs are rendered from it at build time.
set(MAREVOLD_ICON_SIZES 16 22 24 32 48 64 128 256)
find_program(RSVG_CONVERT rsvg-convert)
if(RSVG_CONVERT)
    set(icon_files)
    foreach(size ${MAREVOLD_ICON_SIZES})
        set(png ${CMAKE_BINARY_DIR}/icons/${size}x${size}/marevold.png)
        add_custom_command(OUTPUT ${png}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
            COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${MAREVOLD_PACKAGING}/marevold.svg
            DEPENDS ${MAREVOLD_PACKAGING}/marevold.svg
            COMMENT "Rendering the ${size}x${size} icon")
        list(APPEND icon_files ${png})
        install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
    endforeach()
    add_custom_target(marevold_icons ALL DEPENDS ${icon_files})
else()
    message(WARNING "rsvg-convert (librsvg2-bin) not found: the PNG icons are not installed")
endif()
install(FILES ${MAREVOLD_PACKAGING}/marevold.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

install(FILES ${MAREVOLD_PACKAGING}/${MAREVOLD_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${MAREVOLD_PACKAGING}/${MAREVOLD_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Manual pages and the changelog go compressed, as Debian wants them.
set(compressed_files)
foreach(source marevold.6 marevold-cli.6 changelog)
    set(gz ${CMAKE_BINARY_DIR}/packaging/${source}.gz)
    add_custom_command(OUTPUT ${gz}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
        COMMAND gzip -9n -c ${MAREVOLD_PACKAGING}/${source} > ${gz}
        DEPENDS ${MAREVOLD_PACKAGING}/${source}
        VERBATIM)
    list(APPEND compressed_files ${gz})
endforeach()
add_custom_target(marevold_compressed_docs ALL DEPENDS ${compressed_files})
install(FILES ${CMAKE_BINARY_DIR}/packaging/marevold.6.gz ${CMAKE_BINARY_DIR}/packaging/marevold-cli.6.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog.gz ${MAREVOLD_PACKAGING}/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/marevold)

# The installed layout, checked by installing into a temporary root (the same script checks the
# Debian package in test.sh).
if(MAREVOLD_TESTS AND TARGET marevold AND TARGET marevold-cli)
    find_program(XVFB_RUN xvfb-run)
    set(display_runner)
    if(XVFB_RUN)
        set(display_runner ${XVFB_RUN} -a -s "-screen 0 1024x768x24")
    endif()
    add_test(NAME install_layout
        COMMAND ${display_runner} bash ${CMAKE_SOURCE_DIR}/tests/package/install_test.sh
                ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR} ${PROJECT_VERSION})
    set_tests_properties(install_layout PROPERTIES TIMEOUT 180
        ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0;QT_QPA_PLATFORM=xcb")
endif()

# cpack -G DEB: Debian keeps the programs of a game in /usr/games; configure the package's build
# with -DCMAKE_INSTALL_BINDIR=games (test.sh does). The shipped files stay in
# /usr/share/marevold, which is ../share/marevold from there as from /usr/bin. The libraries the programs link are found by dpkg-shlibdeps; what they load at
# run time is named here (Qt's platform plugins, the window's font).
set(CPACK_PACKAGE_NAME marevold)
set(CPACK_PACKAGE_VENDOR "The Marevold developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "sea battle against the computer with special ships")
set(CPACK_PACKAGE_CONTACT "The Marevold developers <marevold@marevold.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-extra")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
string(JOIN "\n" CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Marevold PRO is a single-player sea battle on two 15 x 15 fields."
    "Each side has 22 ships and special objects: a cross, an aircraft"
    "carrier, a base, destroyers, cruisers, battleships, boats, mines, an"
    "anti-radar and a bomber, and the special objects change the course of"
    "the battle. The computer plays at three levels of intelligence. The"
    "game is in Russian."
    "."
    "The package holds the game window, marevold, and the text front-end,"
    "marevold-cli.")
include(CPack)

# What a player's system gets: the program, its menu entry, its icons, its software-centre page and
# the font licences. Everything the game reads at run time is compiled into the binary as Qt
# resources, so these paths are all the install has to get right. `cpack -G DEB` packs them (the
# package settings are at the end of the top-level CMakeLists.txt).
#
# The PNG icons are rendered once from icons/pirel.svg and committed, so neither the build nor CI
# needs an SVG renderer; after changing the SVG, render them again (librsvg2-bin):
#   for px in 16 24 32 48 64 128 256 512; do rsvg-convert -w $px -h $px pirel.svg -o pirel-$px.png; done
set(PIREL_ICON_SIZES 16 24 32 48 64 128 256 512)
set(PIREL_DESKTOP_FILE ${CMAKE_CURRENT_SOURCE_DIR}/com.tovarel.pirel.desktop)
set(PIREL_METAINFO_FILE ${CMAKE_CURRENT_SOURCE_DIR}/com.tovarel.pirel.metainfo.xml)

install(TARGETS pirel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT game)
# The desktop-facing files are a component of their own so a test can install and check them
# without the program being built.
install(FILES ${PIREL_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT desktop)
install(FILES ${PIREL_METAINFO_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT desktop)
foreach(px ${PIREL_ICON_SIZES})
  install(FILES icons/pirel-${px}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${px}x${px}/apps
          RENAME com.tovarel.pirel.png COMPONENT desktop)
endforeach()
install(FILES icons/pirel.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME com.tovarel.pirel.svg COMPONENT desktop)
# Debian keeps a package's notes under its package name, not the project's (CMAKE_INSTALL_DOCDIR).
install(FILES ${PROJECT_SOURCE_DIR}/assets/fonts/OFL-Jua.txt ${PROJECT_SOURCE_DIR}/assets/fonts/OFL-GowunDodum.txt
              ${PROJECT_SOURCE_DIR}/packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/pirel COMPONENT game)

# A software centre or menu that rejects these files hides the game, so CI validates them. A
# validator that is missing fails its test: scripts/install-deps installs both.
if(PIREL_BUILD_TESTS)
  find_program(PIREL_DESKTOP_FILE_VALIDATE desktop-file-validate)
  find_program(PIREL_APPSTREAMCLI appstreamcli)
  function(pirel_validator_test name tool)
    if(${tool})
      add_test(NAME ${name} COMMAND ${${tool}} ${ARGN})
    else()
      message(WARNING "${tool} not found: ${name} fails (scripts/install-deps installs it)")
      add_test(NAME ${name} COMMAND sh -c "echo '${tool}: validator not installed'; exit 1")
    endif()
    set_tests_properties(${name} PROPERTIES LABELS package TIMEOUT 60)
  endfunction()

  # desktop-file-validate exits 0 on warnings (deprecated keys and the like); they fail here too.
  pirel_validator_test(desktop_file_valid PIREL_DESKTOP_FILE_VALIDATE ${PIREL_DESKTOP_FILE})
  set_tests_properties(desktop_file_valid PROPERTIES FAIL_REGULAR_EXPRESSION "error:|warning:")
  pirel_validator_test(metainfo_valid PIREL_APPSTREAMCLI validate --no-net --explain ${PIREL_METAINFO_FILE})

  # The files as installed, together: the metainfo's launchable must name a desktop file that is
  # installed, so renaming one without the other fails.
  set(tree ${CMAKE_CURRENT_BINARY_DIR}/desktop-tree)
  pirel_validator_test(installed_desktop_tree_valid PIREL_APPSTREAMCLI validate-tree --no-net ${tree})
  add_test(NAME installed_desktop_tree_setup
           COMMAND sh -c "rm -rf \"$1\" && \"$2\" --install \"$3\" --component desktop --prefix \"$1/usr\""
                   sh ${tree} ${CMAKE_COMMAND} ${PROJECT_BINARY_DIR})
  set_tests_properties(installed_desktop_tree_setup PROPERTIES FIXTURES_SETUP desktop_tree LABELS package)
  set_tests_properties(installed_desktop_tree_valid PROPERTIES FIXTURES_REQUIRED desktop_tree)
endif()

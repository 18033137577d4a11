# The program installs like a desktop program: the game and its launcher in
# bin, its voices and help pages in share/hakoron (found from the game as
# ../share/hakoron), the parent's view and print preview modules in
# lib/hakoron (found as ../lib/hakoron), a desktop entry, software-centre
# metadata, icons and a manual page where desktops and man look for them.

# The icon is drawn by the program's own cube renderer at build time: once at
# the size the cubes are drawn, for the about box and share/hakoron, and once
# for every size in the desktop's icon theme.
add_executable(hakoron_make_icon ${PROJECT_SOURCE_DIR}/tools/MakeIcon.cpp)
target_link_libraries(hakoron_make_icon PRIVATE hakoron_core)
set(HAKORON_ICON ${HAKORON_BUILD_ASSETS_FOLDER}/hakoron.png)
set(HAKORON_ICON_THEME_FOLDER ${CMAKE_BINARY_DIR}/share/icons/hicolor)
set(HAKORON_ICON_SIDES 16 22 24 32 48 64 128 256)
set(HAKORON_THEME_ICONS)
set(HAKORON_THEME_ICON_COMMANDS)
foreach(side IN LISTS HAKORON_ICON_SIDES)
  set(folder ${HAKORON_ICON_THEME_FOLDER}/${side}x${side}/apps)
  list(APPEND HAKORON_THEME_ICONS ${folder}/hakoron.png)
  list(APPEND HAKORON_THEME_ICON_COMMANDS
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND hakoron_make_icon ${folder}/hakoron.png ${side})
endforeach()
add_custom_command(
  OUTPUT ${HAKORON_ICON} ${HAKORON_THEME_ICONS}
  COMMAND hakoron_make_icon ${HAKORON_ICON}
  ${HAKORON_THEME_ICON_COMMANDS}
  DEPENDS hakoron_make_icon
  COMMENT "Drawing the program icon"
  VERBATIM)
add_custom_target(hakoron_icon ALL DEPENDS ${HAKORON_ICON} ${HAKORON_THEME_ICONS})

# The desktop entry and the software-centre metadata say the program's name
# and summary in every language its words are translated to; the metadata
# and the manual page carry the project's version.
add_executable(hakoron_make_desktop_words ${PROJECT_SOURCE_DIR}/tools/MakeDesktopWords.cpp)
target_link_libraries(hakoron_make_desktop_words PRIVATE hakoron_core)
set(HAKORON_DESKTOP_ENTRY ${CMAKE_BINARY_DIR}/share/applications/org.hakoron.hakoron.desktop)
set(HAKORON_METAINFO ${CMAKE_BINARY_DIR}/share/metainfo/org.hakoron.hakoron.metainfo.xml)
configure_file(${PROJECT_SOURCE_DIR}/assets/org.hakoron.hakoron.metainfo.xml.in
  ${CMAKE_BINARY_DIR}/org.hakoron.hakoron.metainfo.xml.in @ONLY)
add_custom_command(
  OUTPUT ${HAKORON_DESKTOP_ENTRY} ${HAKORON_METAINFO}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/share/applications ${CMAKE_BINARY_DIR}/share/metainfo
  COMMAND hakoron_make_desktop_words desktop ${PROJECT_SOURCE_DIR}/assets/org.hakoron.hakoron.desktop.in
    ${HAKORON_DESKTOP_ENTRY}
  COMMAND hakoron_make_desktop_words metainfo ${CMAKE_BINARY_DIR}/org.hakoron.hakoron.metainfo.xml.in
    ${HAKORON_METAINFO}
  DEPENDS hakoron_make_desktop_words ${PROJECT_SOURCE_DIR}/assets/org.hakoron.hakoron.desktop.in
    ${CMAKE_BINARY_DIR}/org.hakoron.hakoron.metainfo.xml.in
  COMMENT "Writing the desktop entry and the software-centre metadata"
  VERBATIM)
add_custom_target(hakoron_desktop_words ALL DEPENDS ${HAKORON_DESKTOP_ENTRY} ${HAKORON_METAINFO})

find_program(HAKORON_SCDOC scdoc REQUIRED)
set(HAKORON_MANUAL_FOLDER ${CMAKE_BINARY_DIR}/share/man/man6)
configure_file(${PROJECT_SOURCE_DIR}/assets/hakoron.6.scd.in ${CMAKE_BINARY_DIR}/hakoron.6.scd @ONLY)
add_custom_command(
  OUTPUT ${HAKORON_MANUAL_FOLDER}/hakoron.6.gz ${HAKORON_MANUAL_FOLDER}/hakoron-game.6.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${HAKORON_MANUAL_FOLDER}
  COMMAND sh -c "\"$0\" < \"$1\" > \"$2\"" ${HAKORON_SCDOC} ${CMAKE_BINARY_DIR}/hakoron.6.scd ${HAKORON_MANUAL_FOLDER}/hakoron.6
  # -n leaves out the time stamp, so the same page compresses to the same bytes.
  COMMAND gzip -9nf ${HAKORON_MANUAL_FOLDER}/hakoron.6
  COMMAND ${CMAKE_COMMAND} -E create_symlink hakoron.6.gz ${HAKORON_MANUAL_FOLDER}/hakoron-game.6.gz
  DEPENDS ${CMAKE_BINARY_DIR}/hakoron.6.scd
  COMMENT "Writing the manual page"
  VERBATIM)
add_custom_target(hakoron_manual ALL
  DEPENDS ${HAKORON_MANUAL_FOLDER}/hakoron.6.gz ${HAKORON_MANUAL_FOLDER}/hakoron-game.6.gz)

# As a target, so that a stripping install (the package's) strips it.
install(TARGETS hakoron RUNTIME DESTINATION bin)
install(TARGETS hakoron_parent_view LIBRARY DESTINATION lib/hakoron)
install(TARGETS hakoron_print_preview LIBRARY DESTINATION lib/hakoron)
install(PROGRAMS ${PROJECT_SOURCE_DIR}/assets/hakoron-launcher.sh DESTINATION bin RENAME hakoron)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/help DESTINATION share/hakoron)
install(FILES ${HAKORON_ICON} DESTINATION share/hakoron)
install(DIRECTORY ${HAKORON_ICON_THEME_FOLDER} DESTINATION share/icons)
install(FILES ${HAKORON_DESKTOP_ENTRY} DESTINATION share/applications)
install(FILES ${HAKORON_METAINFO} DESTINATION share/metainfo)
# The second page is a link to the first, so man hakoron-game finds it.
install(FILES ${HAKORON_MANUAL_FOLDER}/hakoron.6.gz ${HAKORON_MANUAL_FOLDER}/hakoron-game.6.gz
  DESTINATION share/man/man6)

# The program installs like a desktop program: the game and its launcher in
# bin, its voices and help pages in share/hakoron (found from the game as
# ../share/hakoron), the parent's view module in lib/hakoron (found as
# ../lib/hakoron), a desktop entry and an icon where desktops look.

# The icon is drawn by the program's own cube renderer at build time.
add_executable(hakoron_make_icon ${PROJECT_SOURCE_DIR}/tools/MakeIcon.cpp)
target_link_libraries(hakoron_make_icon PRIVATE hakoron_core)
set(HAKORON_ICON ${HAKORON_BUILD_ASSETS_FOLDER}/hakoron.png)
add_custom_command(
  OUTPUT ${HAKORON_ICON}
  COMMAND hakoron_make_icon ${HAKORON_ICON}
  DEPENDS hakoron_make_icon
  COMMENT "Drawing the program icon"
  VERBATIM)
add_custom_target(hakoron_icon ALL DEPENDS ${HAKORON_ICON})

install(PROGRAMS $<TARGET_FILE:hakoron> DESTINATION bin RENAME hakoron-game)
install(TARGETS hakoron_parent_view LIBRARY DESTINATION lib/hakoron)
install(TARGETS hakoron_print_preview LIBRARY DESTINATION lib/hakoron)
install(PROGRAMS ${PROJECT_SOURCE_DIR}/assets/hakoron-launcher.sh DESTINATION bin RENAME hakoron)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/help DESTINATION share/hakoron)
install(FILES ${HAKORON_ICON} DESTINATION share/hakoron)
install(FILES ${HAKORON_ICON} DESTINATION share/icons/hicolor/128x128/apps)
install(FILES ${PROJECT_SOURCE_DIR}/assets/hakoron.desktop DESTINATION share/applications)

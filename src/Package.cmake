# The Debian package: cpack -G DEB in a build configured with
# CMAKE_INSTALL_PREFIX=/usr packs what the install rules install
# (scripts/package does both). Install rules added anywhere are packed too.

set(CPACK_PACKAGE_NAME hakoron)
set(CPACK_PACKAGE_VENDOR "The Hakoron developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "counting cubes for young children (ハコロン？)")
set(CPACK_PACKAGE_DESCRIPTION [=[
Hakoron is a learning game for young children that trains the perception
of solid figures. A heap of unit cubes stands on a 4 x 4 floor and the child
says how many cubes there are. The child may turn the heap, look at it from
five sides and tier by tier, and watch the cubes counted away aloud. Right
answers earn coloured magic blocks to build with on an 8 x 8 x 8 board.

Adults make question sets in an editor; each child has a record of level,
blocks and settings. The screens, the help pages and the counting voice are
in Japanese.]=])
set(HAKORON_PACKAGE_MAINTAINER "The Hakoron developers <hakoron@example.org>"
  CACHE STRING "Name and mail address of whoever builds and hands out the Debian package")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${HAKORON_PACKAGE_MAINTAINER}")
# Debian's games section would put the programs in /usr/games; a learning
# program for children is at home in education, with the programs in /usr/bin.
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)

# The linked libraries are found by dpkg-shlibdeps. What the game opens
# only while it runs, it cannot see: SDL2_mixer is loaded with the first sound
# (platform/SdlAudio.cpp), the SQLite driver with the learning record, Qt's
# Japanese button texts, the font and the General MIDI sound font by name.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libsdl2-mixer-2.0-0, libqt6sql6-sqlite, qt6-translations-l10n, fonts-ipafont-gothic, timgm6mb-soundfont")
# Class mode writes to a school's PostgreSQL server through Qt's driver for
# it; at home nothing needs it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libqt6sql6-psql")

# Debian asks every package for its copyright and a changelog; the changelog's
# entry carries the project's version and release day.
execute_process(
  COMMAND date -R -u -d "${HAKORON_RELEASE_DATE} 12:00"
  OUTPUT_VARIABLE HAKORON_RELEASE_DAY OUTPUT_STRIP_TRAILING_WHITESPACE
  COMMAND_ERROR_IS_FATAL ANY)
configure_file(${PROJECT_SOURCE_DIR}/assets/package/changelog.in ${CMAKE_BINARY_DIR}/package/changelog @ONLY)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/package/changelog.gz
  COMMAND gzip -9nkf ${CMAKE_BINARY_DIR}/package/changelog
  DEPENDS ${CMAKE_BINARY_DIR}/package/changelog
  VERBATIM)
add_custom_target(hakoron_package_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/package/changelog.gz)
install(FILES ${PROJECT_SOURCE_DIR}/assets/package/copyright ${CMAKE_BINARY_DIR}/package/changelog.gz
  DESTINATION share/doc/hakoron)
# What lintian is told to accept, each with the reason beside it.
install(FILES ${PROJECT_SOURCE_DIR}/assets/package/lintian-overrides
  DESTINATION share/lintian/overrides RENAME hakoron)

include(CPack)

# The game's data set: runs the asset generators of tools/ into the game folder
# and copies the hand-written data of data/ there.
#
# The generators are Python 3 scripts that need Pillow (Debian's python3-pil),
# the DejaVu fonts and oggenc; each re-runs only when its own sources change.
# Files the game writes are never overwritten: config.ini is copied only when
# the game folder has none, players.ini and scores.ini are not shipped.

set(ORBALO_PYTHON /usr/bin/python3 CACHE FILEPATH "Python 3 with Pillow, for the data generators")
set(_tools ${CMAKE_SOURCE_DIR}/tools)
set(_data ${CMAKE_SOURCE_DIR}/data)
set(_game ${ORBALO_GAME_DIR})

add_custom_command(
  OUTPUT ${_game}/Graphics/stats.jpg ${_game}/Graphics/menuback.jpg
         ${_game}/Graphics/Mission1/brick.png ${_game}/Graphics/Mission3/background.jpg
         ${_game}/English/loading_full.png ${_game}/icon.png
  COMMAND ${ORBALO_PYTHON} -B ${_tools}/make_images.py ${_game}
  DEPENDS ${_tools}/make_images.py ${_tools}/artlib.py
  COMMENT "Generating the game's images"
  VERBATIM)

add_custom_command(
  OUTPUT ${_game}/English/font_all.png ${_game}/English/font_stat.png ${_game}/language.ini
  COMMAND ${ORBALO_PYTHON} -B ${_tools}/make_fonts.py ${_data}/language.ini.in ${_game}
  DEPENDS ${_tools}/make_fonts.py ${_tools}/artlib.py ${_data}/language.ini.in
  COMMENT "Rendering the bitmap fonts and writing language.ini"
  VERBATIM)

add_custom_command(
  OUTPUT ${_game}/Sound/welcome.wav ${_game}/Sound/click.wav ${_game}/Sound/over.wav
  COMMAND ${ORBALO_PYTHON} -B ${_tools}/make_sounds.py ${_game}
  DEPENDS ${_tools}/make_sounds.py ${_tools}/synth.py
  COMMENT "Synthesizing the sound effects"
  VERBATIM)

add_custom_command(
  OUTPUT ${_game}/Sound/maintheme/maintheme.ogg
  COMMAND ${ORBALO_PYTHON} -B ${_tools}/make_music.py ${_game}
  DEPENDS ${_tools}/make_music.py ${_tools}/synth.py
  COMMENT "Rendering the main theme"
  VERBATIM)

# Hand-written data, copied file by file (config.ini and the language
# template are handled apart).
file(GLOB_RECURSE _data_files CONFIGURE_DEPENDS RELATIVE ${_data} ${_data}/*)
list(REMOVE_ITEM _data_files config.ini language.ini.in)
set(_copied)
foreach(rel ${_data_files})
  add_custom_command(
    OUTPUT ${_game}/${rel}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${_data}/${rel} ${_game}/${rel}
    DEPENDS ${_data}/${rel}
    VERBATIM)
  list(APPEND _copied ${_game}/${rel})
endforeach()

add_custom_target(orbalo_data ALL
  COMMAND ${CMAKE_COMMAND} -DSRC=${_data}/config.ini -DDST=${_game}/config.ini
          -P ${CMAKE_SOURCE_DIR}/cmake/CopyIfMissing.cmake
  DEPENDS ${_game}/Graphics/stats.jpg ${_game}/English/font_all.png ${_game}/Sound/welcome.wav
          ${_game}/Sound/maintheme/maintheme.ogg ${_copied}
  COMMENT "Game data in ${_game}"
  VERBATIM)
if(TARGET orbalo)
  add_dependencies(orbalo orbalo_data)
endif()

if(ORBALO_TESTS)
  enable_testing()
  foreach(group images sounds levels menus language config)
    add_test(NAME data_${group}
             COMMAND ${ORBALO_PYTHON} -B ${CMAKE_SOURCE_DIR}/tests/data/check_data.py ${_game} ${group})
  endforeach()
  add_test(NAME data_deterministic
           COMMAND ${ORBALO_PYTHON} -B ${CMAKE_SOURCE_DIR}/tests/data/check_deterministic.py
                   ${CMAKE_SOURCE_DIR} ${_game})
  set_tests_properties(data_deterministic PROPERTIES TIMEOUT 240)
endif()

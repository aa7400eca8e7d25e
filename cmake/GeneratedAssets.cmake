# Pictures, sound effects and music are made by our own scripts (tools/art,
# tools/sound) straight into the build's asset tree; nothing generated is
# checked in. See docs/assets.md.
find_package(Python3 3.9 REQUIRED COMPONENTS Interpreter)
find_program(BRENVALE_RSVG_CONVERT rsvg-convert REQUIRED)

# --- pictures: the fixed ones plus one per image file the data tables name ------
file(GLOB BRENVALE_ART_SCRIPTS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/art/*.py)
file(GLOB BRENVALE_ART_TABLES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/common/data/*.json)
set(BRENVALE_ART_STAMP ${CMAKE_BINARY_DIR}/art.stamp)
# A real picture is listed too, so a deleted asset tree is drawn again.
add_custom_command(
  OUTPUT ${BRENVALE_ART_STAMP} ${BRENVALE_ASSET_DIR}/common/images/logo.png
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/art/make_art.py
          --out ${BRENVALE_ASSET_DIR} --data ${PROJECT_SOURCE_DIR}/assets/common/data
  COMMAND ${CMAKE_COMMAND} -E touch ${BRENVALE_ART_STAMP}
  DEPENDS ${BRENVALE_ART_SCRIPTS} ${BRENVALE_ART_TABLES}
  COMMENT "Drawing the game's pictures"
  VERBATIM)
add_custom_target(brenvale_art DEPENDS ${BRENVALE_ART_STAMP})
add_dependencies(brenvale_assets brenvale_art)

# --- sound effects and the four themes --------------------------------------------
if(EXISTS ${PROJECT_SOURCE_DIR}/tools/sound/make_sound.py)
  find_program(BRENVALE_LAME lame REQUIRED)
  file(GLOB BRENVALE_SOUND_SCRIPTS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/sound/*.py)
  set(BRENVALE_SOUND_STAMP ${CMAKE_BINARY_DIR}/sound.stamp)
  add_custom_command(
    OUTPUT ${BRENVALE_SOUND_STAMP} ${BRENVALE_ASSET_DIR}/common/sound/battle.mp3
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/sound/make_sound.py
            --out ${BRENVALE_ASSET_DIR} --lame ${BRENVALE_LAME}
    COMMAND ${CMAKE_COMMAND} -E touch ${BRENVALE_SOUND_STAMP}
    DEPENDS ${BRENVALE_SOUND_SCRIPTS}
    COMMENT "Making the game's sound effects and music"
    VERBATIM)
  add_custom_target(brenvale_sound DEPENDS ${BRENVALE_SOUND_STAMP})
  add_dependencies(brenvale_assets brenvale_sound)
endif()

# The resource tables are written from the art registry; keep them in step.
if(BRENVALE_TESTS)
  add_test(NAME art_resource_tables_current
           COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/art/make_art.py
                   --check-tables ${PROJECT_SOURCE_DIR}/assets)
endif()

# The fonts the game ships: copied at build time from the Debian font packages
# (tools/setup.sh installs them) into the asset tree's fonts/, each with its
# package's copyright file, which carries the licence. The font lookup takes
# these before anything installed (app/GameApp.cpp names them), so a phone,
# which has no fontconfig, draws what the desktop draws.
set(BRENVALE_FONT_ROOT /usr/share CACHE PATH "Where the Debian font packages are installed")
set(BRENVALE_FONTS
  # font file (under the root)                   licence (the package's copyright)       shipped as
  fonts/truetype/nanum/NanumGothic.ttf           doc/fonts-nanum/copyright               NanumGothic
  fonts/truetype/vlgothic/VL-Gothic-Regular.ttf  doc/fonts-vlgothic/copyright            VL-Gothic-Regular
  fonts/truetype/dejavu/DejaVuSans.ttf           doc/fonts-dejavu-core/copyright         DejaVuSans)

set(font_outputs "")
set(font_commands "")
set(font_sources "")
list(LENGTH BRENVALE_FONTS font_fields)
math(EXPR last "${font_fields} - 1")
foreach(i RANGE 0 ${last} 3)
  math(EXPR j "${i} + 1")
  math(EXPR k "${i} + 2")
  list(GET BRENVALE_FONTS ${i} font)
  list(GET BRENVALE_FONTS ${j} licence)
  list(GET BRENVALE_FONTS ${k} name)
  foreach(file IN ITEMS ${BRENVALE_FONT_ROOT}/${font} ${BRENVALE_FONT_ROOT}/${licence})
    if(NOT EXISTS ${file})
      message(FATAL_ERROR "${file} is missing: install the font packages (tools/setup.sh) or set BRENVALE_FONT_ROOT")
    endif()
  endforeach()
  set(out ${BRENVALE_ASSET_DIR}/fonts/${name})
  list(APPEND font_outputs ${out}.ttf ${out}-copyright.txt)
  list(APPEND font_sources ${BRENVALE_FONT_ROOT}/${font} ${BRENVALE_FONT_ROOT}/${licence})
  list(APPEND font_commands
    COMMAND ${CMAKE_COMMAND} -E copy ${BRENVALE_FONT_ROOT}/${font} ${out}.ttf
    COMMAND ${CMAKE_COMMAND} -E copy ${BRENVALE_FONT_ROOT}/${licence} ${out}-copyright.txt)
endforeach()

add_custom_command(
  OUTPUT ${font_outputs}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${BRENVALE_ASSET_DIR}/fonts
  ${font_commands}
  DEPENDS ${font_sources}
  COMMENT "Copying the shipped fonts and their licences"
  VERBATIM)
add_custom_target(brenvale_fonts DEPENDS ${font_outputs})
add_dependencies(brenvale_assets brenvale_fonts)

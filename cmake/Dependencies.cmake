# Where the libraries come from. The desktop build uses the system packages
# (tools/setup.sh installs them); a build without them (Android's NDK has no
# packages) builds each from its own source tree, given by path:
#
#   -DBRENVALE_DEPS_FROM_SOURCE=ON
#   -DBRENVALE_SDL2_SOURCE=... -DBRENVALE_SDL2_TTF_SOURCE=... -DBRENVALE_SDL2_IMAGE_SOURCE=...
#   -DBRENVALE_SDL2_MIXER_SOURCE=... -DBRENVALE_BOX2D_SOURCE=... -DBRENVALE_JSONCPP_SOURCE=...
#
# Either way the rest of the build sees the same targets: SDL2::SDL2,
# SDL2_ttf::SDL2_ttf, SDL2_image::SDL2_image, SDL2_mixer::SDL2_mixer,
# box2d::box2d and JsonCpp::JsonCpp.
option(BRENVALE_DEPS_FROM_SOURCE "Build SDL2 and its libraries, Box2D and jsoncpp from source trees" OFF)

if(NOT BRENVALE_DEPS_FROM_SOURCE)
  find_package(SDL2 2.26 REQUIRED CONFIG)
  find_package(SDL2_ttf 2.20 REQUIRED CONFIG)
  find_package(SDL2_image REQUIRED CONFIG)  # no version: Debian's version file is broken
  find_package(SDL2_mixer 2.6 REQUIRED CONFIG)
  find_package(box2d 2.4 REQUIRED CONFIG)
  find_package(jsoncpp 1.9 REQUIRED CONFIG)
  return()
endif()

function(brenvale_source_tree var what)
  if(NOT ${var} OR NOT EXISTS "${${var}}/CMakeLists.txt")
    message(FATAL_ERROR "BRENVALE_DEPS_FROM_SOURCE needs ${var}: the path of ${what}'s source tree")
  endif()
endfunction()
brenvale_source_tree(BRENVALE_SDL2_SOURCE "SDL2")
brenvale_source_tree(BRENVALE_SDL2_TTF_SOURCE "SDL2_ttf")
brenvale_source_tree(BRENVALE_SDL2_IMAGE_SOURCE "SDL2_image")
brenvale_source_tree(BRENVALE_SDL2_MIXER_SOURCE "SDL2_mixer")
brenvale_source_tree(BRENVALE_BOX2D_SOURCE "Box2D")
brenvale_source_tree(BRENVALE_JSONCPP_SOURCE "jsoncpp")

# Their own warnings are theirs: our flags are set per target
# (brenvale_target_defaults), so nothing of ours leaks into them. Each
# setting below is a default: a -D on the command line wins.
# SDL2 stays a shared library, as SDL's Android activity loads it by name;
# the others are linked into libbrenvale.so.
set(SDL_SHARED ON CACHE BOOL "")
set(SDL_STATIC OFF CACHE BOOL "")
set(SDL_TEST OFF CACHE BOOL "")
add_subdirectory(${BRENVALE_SDL2_SOURCE} ${CMAKE_BINARY_DIR}/deps/SDL2 EXCLUDE_FROM_ALL)
if(NOT TARGET SDL2::SDL2)
  add_library(SDL2::SDL2 ALIAS SDL2)
endif()

set(BUILD_SHARED_LIBS OFF)
# The satellites find SDL2 as the target above. Fonts need FreeType and
# HarfBuzz, built from SDL_ttf's external/ folder; pictures are PNG and JPEG
# (SDL_image's built-in stb decoder); music and effects are MP3, Ogg and WAV
# (SDL_mixer's built-in decoders), so no other library is needed.
set(SDL2TTF_VENDORED ON CACHE BOOL "")
set(SDL2TTF_HARFBUZZ ON CACHE BOOL "")
set(SDL2TTF_SAMPLES OFF CACHE BOOL "")
set(SDL2TTF_INSTALL OFF CACHE BOOL "")
add_subdirectory(${BRENVALE_SDL2_TTF_SOURCE} ${CMAKE_BINARY_DIR}/deps/SDL2_ttf EXCLUDE_FROM_ALL)
set(SDL2IMAGE_VENDORED OFF CACHE BOOL "")
set(SDL2IMAGE_BACKEND_STB ON CACHE BOOL "")
foreach(format AVIF JXL TIF WEBP)
  set(SDL2IMAGE_${format} OFF CACHE BOOL "")
endforeach()
set(SDL2IMAGE_SAMPLES OFF CACHE BOOL "")
set(SDL2IMAGE_INSTALL OFF CACHE BOOL "")
add_subdirectory(${BRENVALE_SDL2_IMAGE_SOURCE} ${CMAKE_BINARY_DIR}/deps/SDL2_image EXCLUDE_FROM_ALL)
set(SDL2MIXER_VENDORED OFF CACHE BOOL "")
foreach(format MIDI MOD OPUS FLAC_LIBFLAC MP3_MPG123)
  set(SDL2MIXER_${format} OFF CACHE BOOL "")
endforeach()
set(SDL2MIXER_SAMPLES OFF CACHE BOOL "")
set(SDL2MIXER_INSTALL OFF CACHE BOOL "")
add_subdirectory(${BRENVALE_SDL2_MIXER_SOURCE} ${CMAKE_BINARY_DIR}/deps/SDL2_mixer EXCLUDE_FROM_ALL)
# Built static, they name their targets "...-static"; the build uses one name.
foreach(lib SDL2_ttf SDL2_image SDL2_mixer)
  if(NOT TARGET ${lib}::${lib})
    add_library(${lib}::${lib} ALIAS ${lib})
  endif()
endforeach()

set(BOX2D_BUILD_UNIT_TESTS OFF CACHE BOOL "")
set(BOX2D_BUILD_TESTBED OFF CACHE BOOL "")
add_subdirectory(${BRENVALE_BOX2D_SOURCE} ${CMAKE_BINARY_DIR}/deps/box2d EXCLUDE_FROM_ALL)
if(NOT TARGET box2d::box2d)
  add_library(box2d::box2d ALIAS box2d)
endif()

# jsoncpp would move every program and library of the build into bin/ and
# lib/ through cache entries of its own; empty ones of ours keep them in place.
foreach(kind RUNTIME LIBRARY ARCHIVE)
  set(CMAKE_${kind}_OUTPUT_DIRECTORY "" CACHE PATH "")
endforeach()
set(JSONCPP_WITH_TESTS OFF CACHE BOOL "")
set(JSONCPP_WITH_POST_BUILD_UNITTEST OFF CACHE BOOL "")
set(JSONCPP_WITH_PKGCONFIG_SUPPORT OFF CACHE BOOL "")
set(JSONCPP_WITH_CMAKE_PACKAGE OFF CACHE BOOL "")
set(BUILD_STATIC_LIBS ON CACHE BOOL "")
set(BUILD_OBJECT_LIBS OFF CACHE BOOL "")
add_subdirectory(${BRENVALE_JSONCPP_SOURCE} ${CMAKE_BINARY_DIR}/deps/jsoncpp EXCLUDE_FROM_ALL)
if(NOT TARGET JsonCpp::JsonCpp)
  add_library(JsonCpp::JsonCpp ALIAS jsoncpp_static)
endif()

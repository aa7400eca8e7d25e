# Builds the runtime asset tree in ${BRENVALE_ASSET_DIR}: the hand-written data
# under assets/ is copied as it is; generated art and sound are added by the
# generators registered below.
file(GLOB_RECURSE BRENVALE_SOURCE_ASSETS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
set(BRENVALE_ASSET_STAMP ${CMAKE_BINARY_DIR}/assets.stamp)
add_custom_command(
  OUTPUT ${BRENVALE_ASSET_STAMP}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/assets ${BRENVALE_ASSET_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${BRENVALE_ASSET_STAMP}
  DEPENDS ${BRENVALE_SOURCE_ASSETS}
  COMMENT "Copying data assets")
add_custom_target(brenvale_assets ALL DEPENDS ${BRENVALE_ASSET_STAMP})

# Generated art and sound (images, effects, themes) join the same tree.
if(EXISTS ${PROJECT_SOURCE_DIR}/cmake/GeneratedAssets.cmake)
  include(${PROJECT_SOURCE_DIR}/cmake/GeneratedAssets.cmake)
endif()

# Fonts from the Debian font packages, with their licences.
include(${PROJECT_SOURCE_DIR}/cmake/Fonts.cmake)

# libbrenvale.so: the host bridge's JNI side, the game and the mobile backend
# in the one library SDL's Android activity loads. It exports only what Java
# and SDL look up by name (cmake/brenvale.map); everything else stays inside.
# The desktop build makes it too, and a test checks its exports.
if(NOT TARGET brenvale_jni)
  message(STATUS "libbrenvale.so is not built: it needs jni.h")
  return()
endif()

add_library(brenvale_shared SHARED $<TARGET_OBJECTS:brenvale_jni> ${PROJECT_SOURCE_DIR}/platform/phone_main.cpp)
set_target_properties(brenvale_shared PROPERTIES OUTPUT_NAME brenvale
  LINK_DEPENDS ${PROJECT_SOURCE_DIR}/cmake/brenvale.map)
brenvale_target_defaults(brenvale_shared)
target_link_libraries(brenvale_shared PRIVATE brenvale_jni brenvale_game brenvale_platform)
target_link_options(brenvale_shared PRIVATE
  -Wl,--version-script=${PROJECT_SOURCE_DIR}/cmake/brenvale.map -Wl,--exclude-libs,ALL)
if(NOT BRENVALE_SANITIZE AND NOT BRENVALE_FUZZ)
  # A missing symbol shows at link time here, not when the phone loads the library.
  target_link_options(brenvale_shared PRIVATE -Wl,--no-undefined)
endif()

if(BRENVALE_TESTS)
  add_test(NAME SharedLibraryExports
    COMMAND ${CMAKE_COMMAND} -DLIBRARY=$<TARGET_FILE:brenvale_shared> -DNM=${CMAKE_NM}
            -P ${PROJECT_SOURCE_DIR}/cmake/CheckExports.cmake)
endif()

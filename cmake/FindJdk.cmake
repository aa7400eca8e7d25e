# jni.h for the host bridge, and the JVM for its desktop test.
#
# On Android jni.h is part of the NDK's sysroot. Elsewhere it comes with a
# JDK: JAVA_HOME (a CMake variable or the environment), or the JDK whose
# javac is on the PATH. jni.h and jni_md.h are the same on every Linux
# architecture, so a cross build takes the build machine's; the JVM itself
# (libjvm, for tests/jni) only counts when it can run the tests.
set(BRENVALE_JNI_INCLUDE_DIRS "")
if(ANDROID)
  find_path(BRENVALE_JNI_HEADER_DIR jni.h)
  if(BRENVALE_JNI_HEADER_DIR)
    set(BRENVALE_JNI_INCLUDE_DIRS ${BRENVALE_JNI_HEADER_DIR})
  endif()
  return()
endif()

if(NOT JAVA_HOME AND DEFINED ENV{JAVA_HOME} AND EXISTS "$ENV{JAVA_HOME}/include/jni.h")
  set(JAVA_HOME "$ENV{JAVA_HOME}")
endif()
if(NOT JAVA_HOME)
  find_program(BRENVALE_JAVAC javac NO_CMAKE_FIND_ROOT_PATH)
  if(BRENVALE_JAVAC)
    # /usr/bin/javac is a chain of links into <home>/bin/javac.
    file(REAL_PATH "${BRENVALE_JAVAC}" javac_file)
    get_filename_component(javac_bin "${javac_file}" DIRECTORY)
    get_filename_component(JAVA_HOME "${javac_bin}" DIRECTORY)
  endif()
endif()
if(JAVA_HOME AND EXISTS "${JAVA_HOME}/include/jni.h")
  set(BRENVALE_JNI_INCLUDE_DIRS "${JAVA_HOME}/include")
  if(EXISTS "${JAVA_HOME}/include/linux/jni_md.h")
    list(APPEND BRENVALE_JNI_INCLUDE_DIRS "${JAVA_HOME}/include/linux")
  endif()
  message(STATUS "JDK for the host bridge: ${JAVA_HOME}")
else()
  message(STATUS "No JDK found (set JAVA_HOME): the host bridge's JNI side is not built")
endif()

# Only the VM and jni.h: the AWT parts are not in the headless JDK.
if(BRENVALE_JNI_INCLUDE_DIRS AND NOT CMAKE_CROSSCOMPILING)
  find_package(JNI COMPONENTS JVM)
endif()

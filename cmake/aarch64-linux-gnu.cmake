# Cross build for 64-bit ARM Linux with Debian's cross compiler, against
# Debian's arm64 packages unpacked into a folder (tools/arm64.sh makes it):
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake -DBRENVALE_ARM64_SYSROOT=DIR ...
# Programs run under qemu-user with that folder as their root for libraries.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

if(NOT BRENVALE_ARM64_SYSROOT)
  set(BRENVALE_ARM64_SYSROOT "$ENV{BRENVALE_ARM64_SYSROOT}")
endif()
if(NOT IS_DIRECTORY "${BRENVALE_ARM64_SYSROOT}/usr/lib/aarch64-linux-gnu")
  message(FATAL_ERROR "BRENVALE_ARM64_SYSROOT must be the folder of the unpacked arm64 packages (tools/arm64.sh)")
endif()
set(sysroot "${BRENVALE_ARM64_SYSROOT}")
# try_compile projects see the same folder.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES BRENVALE_ARM64_SYSROOT)

# The compiler brings its own C library; the packages add everything else.
set(CMAKE_FIND_ROOT_PATH "${sysroot}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(flags "-isystem ${sysroot}/usr/include -isystem ${sysroot}/usr/include/aarch64-linux-gnu")
set(CMAKE_C_FLAGS_INIT "${flags}")
set(CMAKE_CXX_FLAGS_INIT "${flags}")
set(libs "${sysroot}/usr/lib/aarch64-linux-gnu")
# PulseAudio keeps its common library in a folder of its own (found through its RUNPATH at run time).
set(links "-L${libs} -Wl,-rpath-link,${libs} -Wl,-rpath-link,${sysroot}/lib/aarch64-linux-gnu -Wl,-rpath-link,${libs}/pulseaudio")
set(CMAKE_EXE_LINKER_FLAGS_INIT "${links}")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "${links}")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "${links}")

# pkg-config reads the packages' .pc files and prefixes their paths.
set(ENV{PKG_CONFIG_LIBDIR} "${libs}/pkgconfig:${sysroot}/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "${sysroot}")

find_program(BRENVALE_QEMU_AARCH64 NAMES qemu-aarch64-static qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR "${BRENVALE_QEMU_AARCH64};-L;${sysroot}")

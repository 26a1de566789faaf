# Cross-build for 32-bit ARMv7 (hard-float, Debian's arm-linux-gnueabihf
# toolchain): 32-bit pointers, long and time_t, as on the device.  The FPU is
# the Cortex-A7's VFPv4 with NEON, which has fused multiply-adds, so this build
# also shows whether the engine keeps from contracting a*b+c.  Programs run on
# the build machine under user-mode emulation of that CPU.
#   cmake -S . -B build/armv7 -DCMAKE_TOOLCHAIN_FILE=cmake/armv7-linux-gnueabihf.cmake
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR armv7l)

set(VX_CROSS_TRIPLE arm-linux-gnueabihf)
set(CMAKE_C_COMPILER ${VX_CROSS_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${VX_CROSS_TRIPLE}-g++)
# Every object of this build comes from this one compiler, so GCC's note that
# version 7.1 changed how some arguments are passed is noise (-Wno-psabi).
set(VX_CROSS_FLAGS "-march=armv7-a -mfpu=neon-vfpv4 -mfloat-abi=hard -mtune=cortex-a7 -Wno-psabi")
set(CMAKE_C_FLAGS_INIT "${VX_CROSS_FLAGS}")
set(CMAKE_CXX_FLAGS_INIT "${VX_CROSS_FLAGS}")

# The target's C library and libstdc++ come with the cross toolchain.
set(VX_CROSS_SYSROOT /usr/${VX_CROSS_TRIPLE})
set(CMAKE_FIND_ROOT_PATH ${VX_CROSS_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Test discovery and ctest run every program through this.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-arm-static -cpu cortex-a7 -L ${VX_CROSS_SYSROOT})

# Builds Quorvel.dll and QuorvelPlatform.dll for Windows x86-64 with MinGW-w64, on Linux. `scripts/test windows` does
# all of it through the preset `windows`, which is, by hand:
#
#     export QUORVEL_WINDOWS_PREFIX=$(scripts/windows-prefix)
#     cmake --preset windows && cmake --build --preset windows && ctest --preset windows
#
# QUORVEL_WINDOWS_PREFIX is a folder that holds what the build finds for Windows, and nothing of the build machine's
# (scripts/windows-prefix builds one from Debian's sources):
#  - Boost 1.81 built by the same compiler as DLLs (b2 toolset=gcc target-os=windows link=shared address-model=64,
#    installed with its CMake package files into the prefix), for filesystem, log and thread and what they need;
#  - the RapidXml headers in include/rapidxml/;
#  - for the tests, GoogleTest built by the same compiler, with its CMake package files.
# The build copies the MinGW-w64 runtime DLLs and Boost's DLLs beside its programs, and installs them beside the
# libraries (cmake/QuorvelMinGW.cmake). Where Wine is installed, CTest runs the tests under it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

# The posix flavour of the compiler, for std::thread and std::mutex.
set(QUORVEL_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${QUORVEL_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QUORVEL_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${QUORVEL_MINGW_TRIPLE}-windres)

set(QUORVEL_WINDOWS_PREFIX "" CACHE PATH "The folder of the Windows builds of Boost, RapidXml and GoogleTest")
if(NOT QUORVEL_WINDOWS_PREFIX)
    message(FATAL_ERROR "QUORVEL_WINDOWS_PREFIX names no folder; scripts/windows-prefix prints one")
endif()
# try_compile projects see the prefix too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QUORVEL_WINDOWS_PREFIX)

# Libraries, headers and packages come from the prefix and the compiler's own sysroot; programs from the build machine.
set(CMAKE_FIND_ROOT_PATH ${QUORVEL_WINDOWS_PREFIX} /usr/${QUORVEL_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# The prefix is a root of its own, not a copy of a Linux tree, so its lib/ and include/ are searched directly.
set(CMAKE_PREFIX_PATH /)

# Boost as DLLs: its headers then declare what they import.
set(Boost_USE_STATIC_LIBS OFF)
set(Boost_USE_STATIC_RUNTIME OFF)
set(CMAKE_CXX_FLAGS_INIT "-DBOOST_ALL_DYN_LINK")

find_program(QUORVEL_WINE NAMES wine64 wine)
find_program(QUORVEL_SETARCH setarch)
if(QUORVEL_WINE AND QUORVEL_SETARCH)
    # Without the randomised layout, in which a Wine without its preloader now and then fails to start ("failed to map
    # the shared user data").
    set(CMAKE_CROSSCOMPILING_EMULATOR ${QUORVEL_SETARCH} x86_64 -R ${QUORVEL_WINE})
elseif(QUORVEL_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${QUORVEL_WINE})
endif()

# How the project's own targets are compiled.

set(CMAKE_CXX_EXTENSIONS OFF)
# Windows finds a DLL beside the program that needs it.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

# Calibration results must not depend on the compiler, so floating-point operations are never fused.
function(quorvel_target target)
    target_compile_features(${target} PUBLIC cxx_std_20)
    set_target_properties(${target} PROPERTIES COMPILE_WARNING_AS_ERROR ON)
    if(MSVC)
        target_compile_options(${target} PRIVATE /W4 /wd4251 /utf-8 /permissive- /fp:precise)
    else()
        target_compile_options(${target} PRIVATE
            -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -ffp-contract=off
            -fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=)
    endif()
endfunction()

# A shared library that exports only what is marked. `building` is defined while its own sources compile.
function(quorvel_library target building)
    quorvel_target(${target})
    set_target_properties(${target} PROPERTIES
        DEFINE_SYMBOL ${building}
        CXX_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN ON)
    if(WIN32)
        # Quorvel.dll, not MinGW's libQuorvel.dll.
        set_target_properties(${target} PROPERTIES PREFIX "")
    endif()
    if(NOT MSVC)
        # A flat function whose definition strays from its declaration would otherwise just not be exported.
        target_compile_options(${target} PRIVATE -Wmissing-declarations -Wconversion -Wno-sign-conversion -Wold-style-cast)
    endif()
    if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
        set(script ${PROJECT_SOURCE_DIR}/cmake/hidden.map)
        target_link_options(${target} PRIVATE LINKER:--version-script=${script})
        set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${script})
    endif()
endfunction()

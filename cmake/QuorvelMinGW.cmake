# What a program built by MinGW-w64 needs at run time, which Windows finds in the program's own folder: the compiler's
# runtime DLLs and Boost's. They are copied beside the programs of the build, and installed beside the two libraries,
# so that a host can take them all from there.

set(QUORVEL_RUNTIME_DLLS)
foreach(name libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${name}
        OUTPUT_VARIABLE dll OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    if(NOT IS_ABSOLUTE "${dll}" OR NOT EXISTS "${dll}")
        message(FATAL_ERROR "${CMAKE_CXX_COMPILER} has no ${name}")
    endif()
    file(REAL_PATH "${dll}" dll)
    list(APPEND QUORVEL_RUNTIME_DLLS ${dll})
endforeach()

# The DLLs of the Boost that the build found: all that lie beside its logging DLL.
get_target_property(boost_log Boost::log IMPORTED_LOCATION_RELEASE)
get_filename_component(boost_folder "${boost_log}" DIRECTORY)
file(GLOB boost_dlls "${boost_folder}/*boost_*.dll")
if(NOT boost_dlls)
    message(FATAL_ERROR "No Boost DLLs beside ${boost_log}")
endif()
list(APPEND QUORVEL_RUNTIME_DLLS ${boost_dlls})

file(COPY ${QUORVEL_RUNTIME_DLLS} DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
install(FILES ${QUORVEL_RUNTIME_DLLS} DESTINATION ${CMAKE_INSTALL_BINDIR})

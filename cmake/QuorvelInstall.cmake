# `cmake --install` lays out the headers, both libraries and a package, so that a host finds them all with
# find_package(Quorvel) and links Quorvel::Quorvel.

include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(QUORVEL_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Quorvel)

set_target_properties(QuorvelPlatform PROPERTIES EXPORT_NAME Platform)
if(UNIX AND NOT APPLE)
    # Each library finds the other beside it, wherever the two were installed.
    set_target_properties(Quorvel QuorvelPlatform PROPERTIES INSTALL_RPATH "$ORIGIN")
endif()

install(TARGETS Quorvel QuorvelPlatform EXPORT QuorvelTargets
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})

# The public headers include the platform's by their folder, so both trees land side by side.
install(DIRECTORY include/ platform/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} FILES_MATCHING PATTERN "*.h")

install(EXPORT QuorvelTargets NAMESPACE Quorvel:: DESTINATION ${QUORVEL_PACKAGE_DIR})
configure_package_config_file(cmake/QuorvelConfig.cmake.in ${PROJECT_BINARY_DIR}/QuorvelConfig.cmake
    INSTALL_DESTINATION ${QUORVEL_PACKAGE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/QuorvelConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/QuorvelConfig.cmake ${PROJECT_BINARY_DIR}/QuorvelConfigVersion.cmake
    DESTINATION ${QUORVEL_PACKAGE_DIR})

# RapidXml is headers only and brings no package file. Defines RapidXml::RapidXml.
find_path(RapidXml_INCLUDE_DIR rapidxml/rapidxml.hpp)

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(RapidXml REQUIRED_VARS RapidXml_INCLUDE_DIR)

if(RapidXml_FOUND AND NOT TARGET RapidXml::RapidXml)
    add_library(RapidXml::RapidXml INTERFACE IMPORTED)
    target_include_directories(RapidXml::RapidXml INTERFACE ${RapidXml_INCLUDE_DIR})
endif()

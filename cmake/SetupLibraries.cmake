# The libraries that other card screens build on: the component set, the
# platform layer and driver binding under it, and the conflict advisor. Each
# folder publishes its library with setup_publish_library; the package that
# find_package(SetupCtrls) reads is written by SetupCtrlsPackage.cmake.
include(GNUInstallDirs)

# The libraries' own version, apart from the program's: what
# find_package(SetupCtrls 1.0) and pkg-config compare. A minor step keeps every
# host of the same major version building.
set(SETUP_PACKAGE_VERSION 1.1.0)

set(SETUP_PUBLISHED_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/SetupCtrls)
# The multiarch folder where the system has one (/usr/lib/x86_64-linux-gnu),
# also under other prefixes: the linker, pkg-config and CMake search it there.
set(SETUP_LIBDIR ${CMAKE_INSTALL_LIBDIR})
if(SETUP_LIBDIR STREQUAL "lib" AND CMAKE_LIBRARY_ARCHITECTURE)
    set(SETUP_LIBDIR lib/${CMAKE_LIBRARY_ARCHITECTURE})
endif()

# setup_publish_library(TARGET NAME HEADER...): installs TARGET as
# SetupCtrls::NAME (file libSetupCtrlsNAME.a, or libSetupCtrls.a for the
# component set itself) with the HEADERs, the ones a host may include, under
# include/SetupCtrls/. The other headers of the folder stay private. Inside
# this tree SetupCtrls::NAME is an alias, so a host's CMake reads the same here
# and against an installed copy.
function(setup_publish_library target name)
    if(name STREQUAL "SetupCtrls")
        set(file_name SetupCtrls)
    else()
        set(file_name SetupCtrls${name})
    endif()
    list(TRANSFORM ARGN PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ OUTPUT_VARIABLE headers)
    set_target_properties(${target} PROPERTIES
        EXPORT_NAME ${name}
        OUTPUT_NAME ${file_name}
        PUBLIC_HEADER "${headers}")
    target_include_directories(${target} INTERFACE $<INSTALL_INTERFACE:${SETUP_PUBLISHED_INCLUDEDIR}>)
    # The published headers are C++20 (using enum): a host compiles as such.
    target_compile_features(${target} PUBLIC cxx_std_20)
    add_library(SetupCtrls::${name} ALIAS ${target})
    install(TARGETS ${target} EXPORT SetupCtrlsTargets
        ARCHIVE DESTINATION ${SETUP_LIBDIR} COMPONENT dev
        LIBRARY DESTINATION ${SETUP_LIBDIR} COMPONENT dev
        PUBLIC_HEADER DESTINATION ${SETUP_PUBLISHED_INCLUDEDIR} COMPONENT dev)
    set_property(GLOBAL APPEND PROPERTY SETUP_PUBLISHED_HEADERS ${headers})
    set_property(GLOBAL APPEND PROPERTY SETUP_PUBLISHED_FILES ${file_name})
endfunction()

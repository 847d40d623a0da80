# The CMake package and the pkg-config file of the libraries published with
# setup_publish_library, and their API reference. Everything here installs as
# the "dev" component (the Debian -dev package).
include(CMakePackageConfigHelpers)

set(SETUP_PACKAGE_DIR ${SETUP_LIBDIR}/cmake/SetupCtrls)

# The static libraries carry their private dependencies to the host's link.
get_target_property(platform_links Platform LINK_LIBRARIES)
set(SETUP_QT_VERSION_MIN 6.4)
set(SETUP_QT_COMPONENTS Core Gui Widgets)
set(SETUP_PC_REQUIRES "Qt6Widgets Qt6Gui Qt6Core")
if("Qt6::DBus" IN_LIST platform_links)
    list(APPEND SETUP_QT_COMPONENTS DBus)
    string(APPEND SETUP_PC_REQUIRES " Qt6DBus")
endif()
list(JOIN SETUP_QT_COMPONENTS " " SETUP_QT_COMPONENTS)

install(EXPORT SetupCtrlsTargets
    NAMESPACE SetupCtrls::
    DESTINATION ${SETUP_PACKAGE_DIR}
    COMPONENT dev)
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/SetupCtrlsConfig.cmake.in
    ${PROJECT_BINARY_DIR}/SetupCtrlsConfig.cmake
    INSTALL_DESTINATION ${SETUP_PACKAGE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/SetupCtrlsConfigVersion.cmake
    VERSION ${SETUP_PACKAGE_VERSION}
    COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/SetupCtrlsConfig.cmake ${PROJECT_BINARY_DIR}/SetupCtrlsConfigVersion.cmake
    DESTINATION ${SETUP_PACKAGE_DIR}
    COMPONENT dev)

# Relocatable: the prefix is found from the file's own folder.
set(pkgconfig_dir ${SETUP_LIBDIR}/pkgconfig)
file(RELATIVE_PATH SETUP_PC_TO_PREFIX /prefix/${pkgconfig_dir} /prefix)
string(REGEX REPLACE "/$" "" SETUP_PC_TO_PREFIX "${SETUP_PC_TO_PREFIX}")
set(SETUP_PC_DL_LIBS "")
foreach(library IN LISTS CMAKE_DL_LIBS)
    string(APPEND SETUP_PC_DL_LIBS "-l${library}")
endforeach()
configure_file(${CMAKE_CURRENT_LIST_DIR}/setupctrls.pc.in ${PROJECT_BINARY_DIR}/setupctrls.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/setupctrls.pc DESTINATION ${pkgconfig_dir} COMPONENT dev)

# A stripped install (the Debian package) strips the archives as Debian's own
# tools do: the debugging sections go, the symbols stay.
get_property(published_files GLOBAL PROPERTY SETUP_PUBLISHED_FILES)
list(TRANSFORM published_files REPLACE "(.+)" "${SETUP_LIBDIR}/lib\\1.a" OUTPUT_VARIABLE published_archives)
install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
        foreach(archive IN ITEMS ${published_archives})
            execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-debug --remove-section=.comment --enable-deterministic-archives
                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${archive}\" COMMAND_ERROR_IS_FATAL ANY)
        endforeach()
    endif()"
    COMPONENT dev)

# The API reference of the published headers, from their /// comments:
#   cmake --build build --target setup-reference   (build/reference/html/index.html)
# Installed with the -dev package once built.
find_package(Doxygen QUIET)
if(DOXYGEN_FOUND)
    get_property(published_headers GLOBAL PROPERTY SETUP_PUBLISHED_HEADERS)
    set(DOXYGEN_PROJECT_NAME SetupCtrls)
    set(DOXYGEN_PROJECT_NUMBER ${SETUP_PACKAGE_VERSION})
    set(DOXYGEN_PROJECT_BRIEF "Jumper-setup components for plug-in I/O cards")
    set(DOXYGEN_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/reference)
    set(DOXYGEN_USE_MDFILE_AS_MAINPAGE ${PROJECT_SOURCE_DIR}/docs/reference.md)
    set(DOXYGEN_EXTRACT_ALL YES)
    set(DOXYGEN_JAVADOC_AUTOBRIEF YES)
    set(DOXYGEN_FULL_PATH_NAMES NO)
    set(DOXYGEN_QUIET YES)
    set(DOXYGEN_WARN_LOGFILE ${PROJECT_BINARY_DIR}/reference/warnings.log)
    doxygen_add_docs(setup-reference ${published_headers} ${DOXYGEN_USE_MDFILE_AS_MAINPAGE}
        COMMENT "API reference of the published headers")
    install(DIRECTORY ${DOXYGEN_OUTPUT_DIRECTORY}/html/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/libsetupctrls-dev/html
        COMPONENT dev
        OPTIONAL)
endif()

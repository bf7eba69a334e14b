# The quorvane launcher, for the build tree and for the installation, and what
# `cmake --install` puts in place: the program directory (every <CODE>.EXE with quorun and
# mkcompany, which find each other there) and the launcher in the bin directory.
include(GNUInstallDirs)
set(QUORVANE_INSTALL_PROGRAM_DIR ${CMAKE_INSTALL_LIBEXECDIR}/quorvane)

set(launcher_permissions FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
    GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(QUORVANE_LAUNCH_PROGRAMS bin)
configure_file(${CMAKE_CURRENT_LIST_DIR}/quorvane.in ${CMAKE_BINARY_DIR}/quorvane @ONLY
               ${launcher_permissions})
file(RELATIVE_PATH QUORVANE_LAUNCH_PROGRAMS /${CMAKE_INSTALL_BINDIR} /${QUORVANE_INSTALL_PROGRAM_DIR})
configure_file(${CMAKE_CURRENT_LIST_DIR}/quorvane.in ${CMAKE_BINARY_DIR}/install/quorvane @ONLY
               ${launcher_permissions})

get_property(quorvane_programs GLOBAL PROPERTY QUORVANE_PROGRAMS)
install(TARGETS ${quorvane_programs} quorun mkcompany
        RUNTIME DESTINATION ${QUORVANE_INSTALL_PROGRAM_DIR})
install(PROGRAMS ${CMAKE_BINARY_DIR}/install/quorvane DESTINATION ${CMAKE_INSTALL_BINDIR})

# The release build uses ccache and mold where the path has them, and needs neither.

include("${CMAKE_CURRENT_LIST_DIR}/HostProject.cmake")

# Every program of the system's folder, less the two that the build may do without. ("[" would open a bracket in a
# CMake list.)
set(bare_path "${SCRATCH}/bin")
file(MAKE_DIRECTORY "${bare_path}")
file(GLOB programs "/usr/bin/[a-zA-Z0-9_]*")
foreach(program IN LISTS programs)
    cmake_path(GET program FILENAME name)
    if(NOT name MATCHES "^(ccache|mold|ld\\.mold)$")
        file(CREATE_LINK "${program}" "${bare_path}/${name}" SYMBOLIC)
    endif()
endforeach()

# Configures the release preset under the given path, and tells whether the compiler runs under ccache and whether
# links are by mold.
function(configure_release folder path cached linked_by_mold)
    set(build "${SCRATCH}/${folder}")
    run("${CMAKE_COMMAND}" -E env "PATH=${path}" "${CMAKE_COMMAND}" -S "${SOURCE}" -B "${build}" --preset release
        "-DCMAKE_RUNTIME_OUTPUT_DIRECTORY=${build}/bin" OUTPUT_QUIET)
    file(READ "${build}/CMakeFiles/rules.ninja" rules)
    file(READ "${build}/build.ninja" targets)
    string(FIND "${rules}" "ccache" launcher)
    string(FIND "${targets}" "-fuse-ld=mold" mold)
    set(${cached} ${launcher} PARENT_SCOPE)
    set(${linked_by_mold} ${mold} PARENT_SCOPE)
endfunction()

configure_release(without "${bare_path}" cached linked_by_mold)
if(NOT cached EQUAL -1 OR NOT linked_by_mold EQUAL -1)
    message(FATAL_ERROR "Without ccache and mold on the path, the build still calls for them.")
endif()

configure_release(with "$ENV{PATH}" cached linked_by_mold)
if(cached EQUAL -1 OR linked_by_mold EQUAL -1)
    message(FATAL_ERROR "The build does not use the ccache and mold that the path has.")
endif()

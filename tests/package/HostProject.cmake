# What the tests that build a host's project share.

file(REMOVE_RECURSE "${SCRATCH}")

function(run)
    execute_process(COMMAND ${ARGV} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# Configures, in SCRATCH/build, a host's project whose CMakeLists.txt has the given content.
function(configure_host content)
    file(WRITE "${SCRATCH}/CMakeLists.txt"
        "cmake_minimum_required(VERSION 3.25)\nproject(Host LANGUAGES CXX)\n${content}")
    run("${CMAKE_COMMAND}" -S "${SCRATCH}" -B "${SCRATCH}/build" -G Ninja "-DCMAKE_CXX_FLAGS=${FLAGS}" ${ARGN})
endfunction()

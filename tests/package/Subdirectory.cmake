# A host that takes the source tree in gets the public targets, and neither our tests, nor our flags, nor our files in
# its own install.

include("${CMAKE_CURRENT_LIST_DIR}/HostProject.cmake")

configure_host("
    add_subdirectory(\"${SOURCE}\" parvelo)
    add_subdirectory(\"${SOURCE}/examples/shop\" shop)
    if(TARGET parvelo_test_support OR NOT TARGET Parvelo::ThreeDSWrapper)
        message(FATAL_ERROR \"The host got the wrong targets.\")
    endif()
" -DCMAKE_EXPORT_COMPILE_COMMANDS=ON)

# Only the host's own file is compiled: the libraries are the ones that every other test runs.
file(STRINGS "${SCRATCH}/build/compile_commands.json" command REGEX "\"command\":.*ShopWindow.cpp")
string(REGEX REPLACE "^ *\"command\": \"(.*)\",?$" "\\1" command "${command}")
if(command MATCHES "-Wall|-Werror|QT_NO_KEYWORDS|cmake_pch")
    message(FATAL_ERROR "Our flags reach the host: ${command}")
endif()
separate_arguments(command UNIX_COMMAND "${command}")
run(${command} -fsyntax-only WORKING_DIRECTORY "${SCRATCH}/build")

# The host installs what it builds, without the SDK's files.
run("${CMAKE_COMMAND}" --install "${SCRATCH}/build" --prefix "${SCRATCH}/prefix" OUTPUT_QUIET)
file(GLOB_RECURSE installed "${SCRATCH}/prefix/*")
if(installed)
    message(FATAL_ERROR "The host's install takes the SDK's files: ${installed}")
endif()

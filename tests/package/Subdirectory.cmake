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

# The README's application that installs itself with the SDK finds both libraries in its own installed copy. Building
# it would build the whole SDK again, so its install rules are read instead: what CMake writes into the installed files.
file(READ "${SOURCE}/README.md" readme)
string(REGEX MATCH "```cmake\n([^`]*CMAKE_INSTALL_RPATH[^`]*)```" _ "${readme}")
string(REPLACE "add_subdirectory(parvelo)" "add_subdirectory(\"${SOURCE}\" parvelo)" installing "${CMAKE_MATCH_1}")
if(NOT installing MATCHES "install\\(TARGETS app\\)")
    message(FATAL_ERROR "The README shows no application that installs itself with the SDK.")
endif()
set(host "${SCRATCH}/installing")
file(WRITE "${host}/main.cpp" "int main() {}\n")
file(WRITE "${host}/CMakeLists.txt" "cmake_minimum_required(VERSION 3.25)\nproject(App LANGUAGES CXX)\n${installing}")
run("${CMAKE_COMMAND}" -S "${host}" -B "${host}/build" -G Ninja "-DCMAKE_CXX_FLAGS=${FLAGS}" OUTPUT_QUIET)
file(READ "${host}/build/cmake_install.cmake" rules)
string(REGEX MATCH "file\\(RPATH_CHANGE[^)]*/bin/app\"[^)]*NEW_RPATH \"([^\"]*)\"" _ "${rules}")
set(runpath "${CMAKE_MATCH_1}")
file(READ "${host}/build/parvelo/cmake_install.cmake" sdkRules)
string(REGEX MATCH "DESTINATION \"\\\${CMAKE_INSTALL_PREFIX}/([^\"]*)\" TYPE SHARED_LIBRARY FILES [^)]*libParveloSDK" _
    "${sdkRules}")
set(libraries "${CMAKE_MATCH_1}")
if(NOT libraries OR NOT runpath STREQUAL "\\\$ORIGIN/../${libraries}")
    message(FATAL_ERROR "The installed application's RUNPATH (${runpath}) does not lead to the SDK's libraries "
                        "(${libraries}).")
endif()

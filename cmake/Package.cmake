# What a host links and includes, and its installed package.
#
# A host links one library for the SDK and one for its 3-D Secure SDK, which the SDK's library stands on. Both are made
# of the objects of the libraries below them, and export only what the public headers declare; the 3-D Secure one
# also exports, under a version node of this release alone, what the SDK's library calls in it, so that each
# process-wide object is in one of the two. The tests link the libraries below.

include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

# What a host includes. These, and the headers that they include in turn, are all that a host sees, below
# include/ParveloSDK/ and with their includes written from there.
set(pending
    ParveloSDK/Parvelo.h
    ParveloSDK/ParveloPaymentButton.h
    ParveloSDK/ParveloPaymentCoordinator.h
    ParveloSDK/Services/AntiFraud/AntiFraudClient.h
    platform/core/wallet/Wallet.h
    tds/ThreeDS2Service.h
    tds/device/DeviceInfoParameter.h
    tds/errors/SdkError.h
    tds/messages/ChallengeCancelationInd.h
    tds/messages/ChallengeWindowSize.h
    tds/progress/ProgressView.h
    tds-wrapper/TDSWrapper.h)

# Where a header of the tree stands below the public include folder.
function(parvelo_public_path header result)
    string(REGEX REPLACE "^ParveloSDK/" "" header "${header}")
    set(${result} "ParveloSDK/${header}" PARENT_SCOPE)
endfunction()

# The names that a header declares at namespace scope, as lines "type <name>", "template <name>" (a class template) and
# "function <name>", fully qualified.
# Nested types and members go with the type that holds them. A definition stands at the start of its line, as the
# house style writes it.
function(parvelo_declared_names header result)
    file(READ "${header}" text)
    # Neither list separators nor brackets may reach the list of lines.
    string(REPLACE ";" "," text "${text}")
    string(REPLACE "[" "(" text "${text}")
    string(REPLACE "]" ")" text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    set(namespace "")
    set(after_template OFF)
    set(names "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^namespace ([A-Za-z0-9_:]+) {")
            set(namespace "${CMAKE_MATCH_1}")
        elseif(line MATCHES "^}( //.*)?$")
            set(namespace "")
        elseif(namespace STREQUAL "" OR line MATCHES "^[ /#]" OR line STREQUAL "")
        elseif(line MATCHES "^(class|struct|enum class|enum) (\\(\\(nodiscard\\)\\) )?([A-Za-z0-9_]+)( final)? *[:{]")
            if(after_template)
                list(APPEND names "template ${namespace}::${CMAKE_MATCH_3}")
            else()
                list(APPEND names "type ${namespace}::${CMAKE_MATCH_3}")
            endif()
        elseif(line MATCHES "^(template|using|concept|inline|class|struct|enum|requires|friend)( |$)")
        elseif(NOT after_template AND line MATCHES "(^|[^:A-Za-z0-9_])([A-Za-z_][A-Za-z0-9_]*)\\(")
            list(APPEND names "function ${namespace}::${CMAKE_MATCH_2}")
        endif()
        if(line MATCHES "^template ")
            set(after_template ON)
        elseif(NOT line MATCHES "^requires")
            set(after_template OFF)
        endif()
    endforeach()
    set(${result} ${names} PARENT_SCOPE)
endfunction()

set(include_folder "${PROJECT_BINARY_DIR}/include")
set(installed "")
set(public_names "")
while(pending)
    list(POP_FRONT pending header)
    if(header IN_LIST installed)
        continue()
    endif()
    list(APPEND installed ${header})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})

    file(STRINGS ${header} includes REGEX "^#include \"")
    list(TRANSFORM includes REPLACE "^#include \"(.*)\"$" "\\1")
    list(APPEND pending ${includes})

    # The copy that a host includes, which finds the others below the same folder.
    file(READ ${header} text)
    foreach(included IN LISTS includes)
        parvelo_public_path(${included} public)
        string(REPLACE "#include \"${included}\"" "#include <${public}>" text "${text}")
    endforeach()
    parvelo_public_path(${header} public)
    set(copy "${include_folder}/${public}")
    set(previous "")
    if(EXISTS "${copy}")
        file(READ "${copy}" previous)
    endif()
    if(NOT previous STREQUAL text)
        file(WRITE "${copy}" "${text}")
    endif()

    parvelo_declared_names(${header} names)
    list(APPEND public_names ${names})
endwhile()

# Copies of headers that are no longer public would still be found.
file(GLOB_RECURSE copies RELATIVE "${include_folder}" "${include_folder}/*")
foreach(copy IN LISTS copies)
    set(wanted OFF)
    foreach(header IN LISTS installed)
        parvelo_public_path(${header} public)
        if(public STREQUAL copy)
            set(wanted ON)
        endif()
    endforeach()
    if(NOT wanted)
        file(REMOVE "${include_folder}/${copy}")
    endif()
endforeach()

list(REMOVE_DUPLICATES public_names)
list(JOIN public_names "\n" public_names)
set(names_file "${PROJECT_BINARY_DIR}/PublicNames.txt")
file(CONFIGURE OUTPUT "${names_file}" CONTENT "${public_names}\n")

# parvelo_add_public_library(<target> <file name> MEMBERS <library>... [PRIVATE_NODE_FOR <library>...])
#
# Makes a shared library of the objects of the given libraries, which links what they link outside the tree. It exports
# what the public headers declare and, with PRIVATE_NODE_FOR, what the objects of those other libraries call in it.
function(parvelo_add_public_library target file_name)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "MEMBERS;PRIVATE_NODE_FOR")
    get_property(libraries GLOBAL PROPERTY PARVELO_LIBRARIES)
    set(objects "")
    set(outside "")
    foreach(member IN LISTS arg_MEMBERS)
        list(APPEND objects "$<TARGET_OBJECTS:${member}>")
        get_target_property(linked ${member} LINK_LIBRARIES)
        foreach(library IN LISTS linked)
            if(NOT library IN_LIST libraries)
                list(APPEND outside ${library})
            endif()
        endforeach()
    endforeach()
    list(REMOVE_DUPLICATES outside)

    set(script "${PROJECT_BINARY_DIR}/${file_name}.map")
    set(callers "")
    set(caller_objects "")
    if(arg_PRIVATE_NODE_FOR)
        set(callers "${PROJECT_BINARY_DIR}/${file_name}.callers")
        foreach(caller IN LISTS arg_PRIVATE_NODE_FOR)
            list(APPEND caller_objects "$<TARGET_OBJECTS:${caller}>")
        endforeach()
        file(GENERATE OUTPUT "${callers}" CONTENT "$<JOIN:${caller_objects},\n>\n")
    endif()
    add_custom_command(OUTPUT "${script}"
        COMMAND "${CMAKE_COMMAND}" "-DNAMES=${names_file}" "-DCALLERS=${callers}" "-DNM=${CMAKE_NM}"
            "-DCXXFILT=${PARVELO_CXXFILT}" "-DVERSION=${PROJECT_VERSION}" "-DOUTPUT=${script}"
            -P "${PROJECT_SOURCE_DIR}/cmake/VersionScript.cmake"
        DEPENDS "${names_file}" "${PROJECT_SOURCE_DIR}/cmake/VersionScript.cmake" ${caller_objects}
        COMMENT "Writing the exports of ${file_name}"
        VERBATIM)

    add_library(${target} SHARED ${objects} "${script}")
    set_target_properties(${target} PROPERTIES
        OUTPUT_NAME ${file_name} LINKER_LANGUAGE CXX LINK_DEPENDS "${script}"
        VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR} INSTALL_RPATH "$ORIGIN")
    target_compile_features(${target} INTERFACE cxx_std_23)
    target_include_directories(${target} INTERFACE
        "$<BUILD_INTERFACE:${include_folder}>" "$<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>")
    target_link_libraries(${target} PUBLIC Qt6::Widgets PRIVATE ${outside})
    target_link_options(${target} PRIVATE LINKER:--no-undefined LINKER:-Bsymbolic-functions
        "LINKER:--version-script=${script}")
endfunction()

cmake_path(GET CMAKE_NM PARENT_PATH binutils)
find_program(PARVELO_CXXFILT NAMES c++filt HINTS "${binutils}" REQUIRED)

parvelo_reached(parvelo_tds_wrapper three_ds_members)
parvelo_reached(parvelo_sdk sdk_members)
list(REMOVE_ITEM sdk_members ${three_ds_members})

parvelo_add_public_library(parvelo_public_tds ParveloThreeDS
    MEMBERS ${three_ds_members} PRIVATE_NODE_FOR ${sdk_members})
parvelo_add_public_library(parvelo_public_sdk ParveloSDK MEMBERS ${sdk_members})
target_link_libraries(parvelo_public_sdk PUBLIC parvelo_public_tds)
add_library(parvelo_public_tds_wrapper INTERFACE)
target_link_libraries(parvelo_public_tds_wrapper INTERFACE parvelo_public_tds)

function(parvelo_publish target name)
    set_target_properties(${target} PROPERTIES EXPORT_NAME ${name})
    add_library(Parvelo::${name} ALIAS ${target})
endfunction()

# The PDF view looks for its reader beside the library that holds it.
add_custom_command(TARGET parvelo_public_sdk POST_BUILD
    COMMAND "${CMAKE_COMMAND}" -E make_directory "$<TARGET_FILE_DIR:parvelo_public_sdk>/ParveloSDK"
    COMMAND "${CMAKE_COMMAND}" -E copy_if_different "$<TARGET_FILE:parvelo_pdf_renderer>"
        "$<TARGET_FILE_DIR:parvelo_public_sdk>/ParveloSDK/"
    VERBATIM)
add_dependencies(parvelo_public_sdk parvelo_pdf_renderer)

parvelo_publish(parvelo_public_sdk SDK)
parvelo_publish(parvelo_public_tds ThreeDS)
parvelo_publish(parvelo_public_tds_wrapper ThreeDSWrapper)

if(PARVELO_INSTALL)
    install(TARGETS parvelo_public_sdk parvelo_public_tds parvelo_public_tds_wrapper EXPORT ParveloSDKTargets)
    install(TARGETS parvelo_pdf_renderer RUNTIME DESTINATION "${CMAKE_INSTALL_LIBDIR}/ParveloSDK")
    install(DIRECTORY "${include_folder}/ParveloSDK" DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}")

    set(package_folder "${CMAKE_INSTALL_LIBDIR}/cmake/ParveloSDK")
    install(EXPORT ParveloSDKTargets NAMESPACE Parvelo:: DESTINATION "${package_folder}")
    write_basic_package_version_file(ParveloSDKConfigVersion.cmake COMPATIBILITY SameMajorVersion)
    install(FILES cmake/ParveloSDKConfig.cmake "${PROJECT_BINARY_DIR}/ParveloSDKConfigVersion.cmake"
        DESTINATION "${package_folder}")
endif()

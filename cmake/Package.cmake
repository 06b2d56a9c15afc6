# The three libraries that a host links, and their installed package.

include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

function(parvelo_publish target name)
    set_target_properties(${target} PROPERTIES EXPORT_NAME ${name})
    add_library(Parvelo::${name} ALIAS ${target})
endfunction()

parvelo_publish(parvelo_sdk SDK)
parvelo_publish(parvelo_tds ThreeDS)
parvelo_publish(parvelo_tds_wrapper ThreeDSWrapper)

# What a host includes. These, and the headers that they include in turn, are all that is installed.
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

set(header_root "${CMAKE_INSTALL_INCLUDEDIR}/parvelo")
set(installed "")
while(pending)
    list(POP_FRONT pending header)
    if(header IN_LIST installed)
        continue()
    endif()
    list(APPEND installed ${header})

    cmake_path(GET header PARENT_PATH folder)
    install(FILES ${header} DESTINATION "${header_root}/${folder}")

    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
    file(STRINGS ${header} includes REGEX "^#include \"")
    list(TRANSFORM includes REPLACE "^#include \"(.*)\"$" "\\1")
    list(APPEND pending ${includes})
endwhile()

get_property(libraries GLOBAL PROPERTY PARVELO_LIBRARIES)
set_target_properties(${libraries} PROPERTIES INSTALL_RPATH "$ORIGIN")
install(TARGETS ${libraries} EXPORT ParveloSDKTargets INCLUDES DESTINATION "${header_root}")

set(package_folder "${CMAKE_INSTALL_LIBDIR}/cmake/ParveloSDK")
install(EXPORT ParveloSDKTargets NAMESPACE Parvelo:: DESTINATION "${package_folder}")
write_basic_package_version_file(ParveloSDKConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES cmake/ParveloSDKConfig.cmake "${PROJECT_BINARY_DIR}/ParveloSDKConfigVersion.cmake"
    DESTINATION "${package_folder}")

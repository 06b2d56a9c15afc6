# Builds the shop, the README's integration and the other public headers against an installed copy.

include("${CMAKE_CURRENT_LIST_DIR}/HostProject.cmake")

set(prefix "${SCRATCH}/prefix")
run("${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${prefix}" OUTPUT_QUIET)

set(internal "^kits/|/Workflows/|/Container/|/screens/|^platform/(net|crypto)/|^platform/core/json/|^tds/(exchange|keys|validation)/")
file(GLOB_RECURSE headers RELATIVE "${prefix}/include/parvelo" "${prefix}/include/*")
foreach(header IN LISTS headers)
    file(STRINGS "${prefix}/include/parvelo/${header}" foreign REGEX "^#include <(curl|openssl|sqlite|nlohmann)")
    if(foreign OR header MATCHES "${internal}")
        message(FATAL_ERROR "${header} is installed but is not fit to be public. ${foreign}")
    endif()
    # Each type that a host sees says what it is for.
    file(READ "${prefix}/include/parvelo/${header}" text)
    string(REPLACE ";" "," text "${text}")
    string(REGEX MATCHALL "[^\n]*\n(class|struct|enum class|enum) [A-Za-z_]+( final)? *[:{]" definitions "${text}")
    foreach(definition IN LISTS definitions)
        if(NOT definition MATCHES "^(///|template)")
            string(REGEX REPLACE ".*\n" "" name "${definition}")
            message(SEND_ERROR "${header}: \"${name}\" has no doc comment.")
        endif()
    endforeach()
    file(APPEND "${SCRATCH}/ThreeDS.cpp" "#include <${header}>\n")
endforeach()
file(APPEND "${SCRATCH}/ThreeDS.cpp" [[
#include <QApplication>

using namespace parvelo;

struct Spinner : tds::CoveringProgressDialog {
    using CoveringProgressDialog::CoveringProgressDialog;
    void internalStartAnimating() override {}
    void internalStopAnimating() override {}
};

struct Spinners : tds::SpinnerProducerProtocol {
    std::shared_ptr<tds::ExternalProgressDialog> getSpinner(const std::shared_ptr<ui::ViewController>& over) override
    {
        return std::make_shared<Spinner>(over, new QWidget);
    }
};

bool isRefusedWithAnSdkError()
{
    tds::ThreeDS2Service service;
    service.setSpinnerProducer(std::make_shared<Spinners>());
    service.initialize({}, std::make_shared<tds::UiCustomization>(),
                       std::make_shared<tds::UiCustomizationConstraints>(), "ru_RU");
    return service.createTransaction("unknown", "2.1.0").error().as<tds::SdkError>() != nullptr;
}

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    const tds_wrapper::TDSWrapper wrapper({}, {});
    return wrapper.sdkVersion().isEmpty() || wrapper.createTransaction("unknown", "2.1.0") || !isRefusedWithAnSdkError();
}
]])

file(READ "${SOURCE}/README.md" readme)
string(REGEX MATCH "```cpp\n([^`]*)```" _ "${readme}")
file(WRITE "${SCRATCH}/Readme.cpp" "${CMAKE_MATCH_1}")

# The README's sample and every installed header compile without a warning, as the host's own code, not as a
# system library's.
configure_host("
    add_subdirectory(\"${SOURCE}/examples/shop\" shop)
    find_package(ParveloSDK 1.0 REQUIRED)
    get_directory_property(imported IMPORTED_TARGETS)
    list(FILTER imported INCLUDE REGEX \"^Parvelo::\")
    set_target_properties(\${imported} PROPERTIES SYSTEM OFF)
    add_executable(readme Readme.cpp)
    target_link_libraries(readme PRIVATE Parvelo::SDK)
    add_executable(three_ds ThreeDS.cpp)
    target_link_libraries(three_ds PRIVATE Parvelo::ThreeDS Parvelo::ThreeDSWrapper)
    target_compile_options(readme PRIVATE -Wall -Wextra -Werror)
    target_compile_options(three_ds PRIVATE -Wall -Wextra -Werror)
" "-DCMAKE_PREFIX_PATH=${prefix}")
run("${CMAKE_COMMAND}" --build "${SCRATCH}/build" --parallel 2)

set(isolated "${CMAKE_COMMAND}" -E env QT_QPA_PLATFORM=offscreen "HOME=${SCRATCH}" ASAN_OPTIONS=detect_leaks=0)
run(${isolated} "${SCRATCH}/build/shop/shop" --help)
run(${isolated} "${SCRATCH}/build/three_ds")

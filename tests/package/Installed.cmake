# Builds the shop, the README's integration and the other public headers against an installed copy.

include("${CMAKE_CURRENT_LIST_DIR}/HostProject.cmake")

set(prefix "${SCRATCH}/prefix")
run("${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${prefix}" OUTPUT_QUIET)

# One library for the SDK and one for its 3-D Secure SDK, the program that reads PDF documents for the web view, the
# headers below the SDK's own folder, and the package.
set(lib "${prefix}/lib")
file(GLOB_RECURSE files RELATIVE "${prefix}" "${prefix}/*")
foreach(file IN LISTS files)
    if(NOT file MATCHES "^include/ParveloSDK/|^lib/libParvelo(SDK|ThreeDS)\\.so(\\.[0-9]+)*$|^lib/cmake/ParveloSDK/|^lib/ParveloSDK/parvelo-pdf-renderer$")
        message(SEND_ERROR "${file} is installed, outside what a host links and includes.")
    endif()
endforeach()

set(internal "/kits/|/Workflows/|/Container/|/screens/|/platform/(net|crypto)/|/platform/core/json/|/platform/core/(Guarded|Callback)\\.h|/dispatch/|/tds/(exchange|keys|validation)/")
set(include "${prefix}/include")
file(GLOB_RECURSE headers RELATIVE "${include}" "${include}/*")
foreach(header IN LISTS headers)
    file(STRINGS "${include}/${header}" foreign REGEX "^#include <(curl|openssl|sqlite|nlohmann)")
    file(STRINGS "${include}/${header}" ours REGEX "^#include (\"|<ParveloSDK/)")
    list(TRANSFORM ours REPLACE "^#include [\"<](.*)[\">]$" "\\1")
    foreach(included IN LISTS ours)
        if(NOT EXISTS "${include}/${included}")
            message(SEND_ERROR "${header} includes ${included}, which is not installed.")
        endif()
    endforeach()
    if(foreign OR header MATCHES "${internal}")
        message(FATAL_ERROR "${header} is installed but is not fit to be public. ${foreign}")
    endif()
    # Each type that a host sees says what it is for.
    file(READ "${include}/${header}" text)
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

# The version nodes of what a file exports, or of what it takes from the libraries, one a symbol.
function(nodes_of file result)
    execute_process(COMMAND "${NM}" -D --with-symbol-versions ${ARGN} "${file}" OUTPUT_VARIABLE symbols
        COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "@PARVELO_[A-Z]*_?[0-9.]+" nodes "${symbols}")
    set(${result} ${nodes} PARENT_SCOPE)
endfunction()

# Each library exports what the public headers declare, and the 3-D Secure one also what the SDK's calls in it,
# under a node of this release that the SDK's library alone takes.
set(most_exports 1500)
foreach(library IN ITEMS SDK ThreeDS)
    execute_process(COMMAND "${NM}" -D --defined-only "${lib}/libParvelo${library}.so" OUTPUT_VARIABLE exported
        COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "[^\n]+" exported "${exported}")
    # The linker may list the nodes themselves.
    list(FILTER exported EXCLUDE REGEX " A PARVELO_")
    list(LENGTH exported count)
    nodes_of("${lib}/libParvelo${library}.so" nodes --defined-only)
    list(LENGTH nodes versioned)
    if(count GREATER most_exports OR NOT versioned EQUAL count)
        message(SEND_ERROR "libParvelo${library}.so exports ${count} symbols, ${versioned} of them in our nodes.")
    endif()
    list(FILTER nodes EXCLUDE REGEX "^@PARVELO_1$|^@PARVELO_PRIVATE_")
    if(nodes)
        message(SEND_ERROR "libParvelo${library}.so exports under other nodes: ${nodes}")
    endif()
endforeach()
nodes_of("${lib}/libParveloSDK.so" sdk_nodes --defined-only)
list(FILTER sdk_nodes INCLUDE REGEX "PRIVATE")
if(sdk_nodes)
    message(SEND_ERROR "libParveloSDK.so exports internals.")
endif()

# A process-wide object lives in a function of one object file: the SDK's library holds none of the 3-D Secure one's.
execute_process(COMMAND "${NM}" -D --defined-only "${lib}/libParveloThreeDS.so" OUTPUT_VARIABLE lower
    COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND "${NM}" --defined-only "${lib}/libParveloSDK.so" OUTPUT_VARIABLE upper COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "[^\n]* [TDBR] _Z[^\n@]*" strong "${lower}")
list(TRANSFORM strong REPLACE "^.* " "")
string(REGEX MATCHALL " [A-Za-z] _Z[^\n]*" held "${upper}")
list(TRANSFORM held REPLACE "^ . " "")
foreach(symbol IN LISTS held)
    set(held_${symbol} ON)
endforeach()
foreach(symbol IN LISTS strong)
    if(held_${symbol})
        message(SEND_ERROR "Both libraries hold ${symbol}.")
    endif()
endforeach()

# The libraries name our files below the sources' root, and hold no path of the machine that built them but in their
# debug information. A sanitizer's build, which ships to nobody, names each instrumented file in its own metadata.
string(REGEX REPLACE "[][\\\\^$.|?*+(){}]" "\\\\\\0" source_pattern "${SOURCE}/")
if(FLAGS MATCHES "-fsanitize=")
    set(shipped_libraries "")
else()
    set(shipped_libraries SDK ThreeDS)
endif()
foreach(library IN LISTS shipped_libraries)
    set(stripped "${SCRATCH}/libParvelo${library}.stripped")
    run("${OBJCOPY}" --strip-debug "${lib}/libParvelo${library}.so" "${stripped}")
    file(STRINGS "${stripped}" paths REGEX "${source_pattern}")
    if(paths)
        list(GET paths 0 path)
        list(LENGTH paths count)
        message(SEND_ERROR "libParvelo${library}.so holds ${count} paths of the tree it was built from, as ${path}")
    endif()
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
                       std::make_shared<tds::UiCustomizationConstraints>(), QStringLiteral("ru_RU"));
    return service.createTransaction(QStringLiteral("unknown"), QStringLiteral("2.1.0")).error().as<tds::SdkError>() != nullptr;
}

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    const tds_wrapper::TDSWrapper wrapper({}, {});
    return wrapper.sdkVersion().isEmpty() || wrapper.createTransaction(QStringLiteral("unknown"), QStringLiteral("2.1.0"))
        || !isRefusedWithAnSdkError();
}
]])

file(READ "${SOURCE}/README.md" readme)
string(REGEX MATCH "```cpp\n([^`]*)```" _ "${readme}")
set(sample "${CMAKE_MATCH_1}")
file(WRITE "${SCRATCH}/Readme.cpp" "${sample}")

# The same, for a customer to tap its button as soon as it shows, with an order's amount that the environment may give.
string(REGEX REPLACE "\\.amount = ([^,]+)," ".amount = readmeAmount(\\1)," tapped "${sample}")
if(tapped STREQUAL sample)
    message(FATAL_ERROR "The README's sample gives its order no \".amount = …,\" to replace.")
endif()
file(WRITE "${SCRATCH}/ReadmeTapped.cpp" "#include <ParveloSDK/ParveloPaymentCoordinator.h>

parvelo::Decimal readmeAmount(const parvelo::Decimal& amount);

${tapped}")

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
    add_executable(readme_tapped ReadmeTapped.cpp \"${CMAKE_CURRENT_LIST_DIR}/TapThePaymentButton.cpp\")
    target_link_libraries(readme_tapped PRIVATE Parvelo::SDK)
    add_executable(three_ds ThreeDS.cpp)
    target_link_libraries(three_ds PRIVATE Parvelo::ThreeDS Parvelo::ThreeDSWrapper)
    target_compile_options(readme PRIVATE -Wall -Wextra -Werror)
    target_compile_options(three_ds PRIVATE -Wall -Wextra -Werror)
    # As many Qt applications do.
    target_compile_definitions(readme PRIVATE QT_NO_CAST_FROM_ASCII)
    target_compile_definitions(three_ds PRIVATE QT_NO_CAST_FROM_ASCII)
" "-DCMAKE_PREFIX_PATH=${prefix}")
run("${CMAKE_COMMAND}" --build "${SCRATCH}/build" --parallel 2)

# Every symbol is bound at the start, so that one that a library lacks stops the program there.
set(isolated "${CMAKE_COMMAND}" -E env QT_QPA_PLATFORM=offscreen "HOME=${SCRATCH}" ASAN_OPTIONS=detect_leaks=0 LD_BIND_NOW=1)
run(${isolated} "${SCRATCH}/build/shop/shop" --help)
run(${isolated} "${SCRATCH}/build/three_ds")

# A host takes nothing from the libraries but what the public headers declare.
foreach(program IN ITEMS shop/shop readme three_ds)
    nodes_of("${SCRATCH}/build/${program}" nodes --undefined-only)
    list(FILTER nodes EXCLUDE REGEX "^@PARVELO_1$")
    if(nodes)
        list(REMOVE_DUPLICATES nodes)
        message(SEND_ERROR "${program} takes symbols of ${nodes}.")
    endif()
endforeach()

# Each of a merchant's mistakes, in a new start of the README's sample against the sandbox, is named on its console.
run(/usr/bin/python3 "${CMAKE_CURRENT_LIST_DIR}/readme_mistakes.py" "${SCRATCH}/build/readme_tapped" "${SOURCE}"
    "${SCRATCH}/mistakes")

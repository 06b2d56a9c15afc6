# The folders directly below the current one that are targets of their own.
function(parvelo_subprojects result)
    file(GLOB lists CONFIGURE_DEPENDS "*/CMakeLists.txt")
    list(TRANSFORM lists REPLACE "/CMakeLists.txt$" "")
    set(${result} ${lists} PARENT_SCOPE)
endfunction()

# The files below the current folder that match a pattern, less those of its subprojects.
function(parvelo_own_files result pattern)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" "${pattern}")
    parvelo_subprojects(folders)
    foreach(folder IN LISTS folders)
        cmake_path(GET folder FILENAME name)
        list(FILTER files EXCLUDE REGEX "^${name}/")
    endforeach()
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# The flags of our own code. They are private, so a host's build inherits none of them, and the
# same for every target, so that the precompiled headers can be shared.
function(parvelo_apply_flags target)
    set_target_properties(${target} PROPERTIES
        CXX_STANDARD 23 CXX_STANDARD_REQUIRED ON CXX_EXTENSIONS OFF
        AUTOMOC OFF AUTOUIC OFF AUTORCC OFF
        DEFINE_SYMBOL "" LINK_DEPENDS_NO_SHARED ON)
    target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS)
    # Each library keeps its own copy of the inline functions that it uses, as it binds its functions to itself:
    # exported, those copies made up nearly half of the libraries' symbols, whose tables are read at load time. Their
    # static variables stay exported, and so exist once in a process. The names of our files that the code holds, as a
    # log row's site, go below the sources' root, so that no path of the machine that built the libraries ships in them
    # or in what they upload; the debug information keeps its own.
    target_compile_options(${target} PRIVATE
        -fPIC -fvisibility-inlines-hidden
        -Wall -Wextra -Wno-missing-field-initializers -Wsuggest-override -Wnon-virtual-dtor
        "-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/="
        $<$<BOOL:${PARVELO_WARNINGS_AS_ERRORS}>:-Werror>)
endfunction()

function(parvelo_add_precompiled_header target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;LINK")
    set(source "${PROJECT_BINARY_DIR}/PrecompiledHeader.cpp")
    file(CONFIGURE OUTPUT "${source}" CONTENT "")
    add_library(${target} OBJECT "${source}")
    parvelo_apply_flags(${target})
    target_link_libraries(${target} PRIVATE ${arg_LINK})
    target_precompile_headers(${target} PRIVATE ${arg_HEADERS})
endfunction()

set(PARVELO_CORE_HEADERS
    <algorithm> <array> <atomic> <chrono> <expected> <functional> <map> <memory> <mutex> <optional>
    <ranges> <set> <source_location> <span> <string> <unordered_map> <variant> <vector>
    <QByteArray> <QDateTime> <QHash> <QMap> <QObject> <QPointer> <QRegularExpression> <QSet>
    <QString> <QStringList> <QUrl> <QUuid> <QVariant>)
set(PARVELO_WIDGET_HEADERS
    ${PARVELO_CORE_HEADERS}
    <QApplication> <QBoxLayout> <QKeyEvent> <QPainter> <QPainterPath> <QWidget>)

parvelo_add_precompiled_header(parvelo_core_pch HEADERS ${PARVELO_CORE_HEADERS} LINK Qt6::Core)
parvelo_add_precompiled_header(parvelo_widgets_pch HEADERS ${PARVELO_WIDGET_HEADERS} LINK Qt6::Widgets)

# parvelo_add_library(<target> [WIDGETS] [PUBLIC <library>...] [PRIVATE <library>...])
#
# Makes a shared library of the current folder. Whatever lies under resources/ is compiled in
# below ":/parvelo/". WIDGETS marks a library that draws screens.
function(parvelo_add_library target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "WIDGETS" "" "PUBLIC;PRIVATE")
    parvelo_own_files(sources "*.cpp")
    add_library(${target} SHARED ${sources})
    set_property(GLOBAL APPEND PROPERTY PARVELO_LIBRARIES ${target})
    set_target_properties(${target} PROPERTIES VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR})
    parvelo_apply_flags(${target})
    target_compile_features(${target} PUBLIC cxx_std_23)
    target_include_directories(${target} PUBLIC "$<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>")
    target_link_libraries(${target} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    target_link_options(${target} PRIVATE LINKER:--no-undefined)
    # Otherwise the first call of each of a library's own functions searches every loaded library for it.
    target_link_options(${target} PRIVATE LINKER:-Bsymbolic-functions)

    if(arg_WIDGETS)
        target_link_libraries(${target} PUBLIC Qt6::Widgets)
        target_precompile_headers(${target} REUSE_FROM parvelo_widgets_pch)
    else()
        target_precompile_headers(${target} REUSE_FROM parvelo_core_pch)
    endif()

    parvelo_own_files(resources "resources/*")
    if(resources)
        qt_add_resources(${target} ${target} PREFIX /parvelo BASE resources FILES ${resources})
    endif()
endfunction()

# The libraries that one reaches through its link list, itself included.
function(parvelo_reached library result)
    get_property(libraries GLOBAL PROPERTY PARVELO_LIBRARIES)
    set(reached "")
    set(pending ${library})
    while(pending)
        list(POP_FRONT pending next)
        if(next IN_LIST libraries AND NOT next IN_LIST reached)
            list(APPEND reached ${next})
            get_target_property(linked ${next} LINK_LIBRARIES)
            list(APPEND pending ${linked})
        endif()
    endwhile()
    set(${result} ${reached} PARENT_SCOPE)
endfunction()

# Writes the linker's version script of a library that a host links.
#
#   NAMES     the names that the public headers declare, as lines "type <name>", "template <name>" or
#             "function <name>"
#   CALLERS   optional: a file that lists, one a line, the objects of the libraries that stand on this one
#   NM        binutils' nm, and CXXFILT its c++filt
#   VERSION   the release
#   OUTPUT    the script, written only when it changes
#
# The node PARVELO_<major> holds what the names declare: each type with its members, its type information and
# virtual tables, and the operators that take it; each function. Everything else stays inside the library, less, under
# a node of this release alone, what the callers' objects call in it, which is what the library holds for them.

cmake_minimum_required(VERSION 3.25)

string(REGEX MATCH "^[0-9]+" major "${VERSION}")
set(public_node "PARVELO_${major}")
set(private_node "PARVELO_PRIVATE_${VERSION}")

file(STRINGS "${NAMES}" names)
set(patterns "")
foreach(line IN LISTS names)
    if(NOT line MATCHES "^(type|template|function) (.+)$")
        message(FATAL_ERROR "${NAMES}: \"${line}\" names nothing.")
    endif()
    set(kind "${CMAKE_MATCH_1}")
    set(name "${CMAKE_MATCH_2}")
    set(public_${kind}_${name} ON)
    if(kind STREQUAL "function")
        list(APPEND patterns "${name}?*")
        continue()
    endif()
    # The parameters' parentheses cannot stand in a pattern; "?" takes their place.
    if(kind STREQUAL "template")
        set(members "${name}?*")
    else()
        set(members "${name}::*")
    endif()
    list(APPEND patterns "${members}" "*thunk?to?${members}")
    foreach(prefix IN ITEMS "typeinfo?for?" "typeinfo?name?for?" "vtable?for?" "VTT?for?" "guard?variable?for?")
        list(APPEND patterns "${prefix}${name}" "${prefix}${members}")
    endforeach()
    string(REGEX REPLACE "::[A-Za-z0-9_]+$" "" namespace "${name}")
    list(APPEND patterns "${namespace}::operator*${name}?*")
    list(APPEND types_in_${namespace} "${name}")
endforeach()
list(JOIN patterns ";\n            " patterns)

# Whether a demangled name is one that the patterns above take.
function(is_public demangled result)
    set(${result} ON PARENT_SCOPE)
    string(REGEX REPLACE "^(typeinfo for |typeinfo name for |vtable for |VTT for |guard variable for |non-virtual thunk to |virtual thunk to )" "" demangled "${demangled}")
    if(demangled MATCHES "^([A-Za-z0-9_:]+)::operator")
        foreach(type IN LISTS types_in_${CMAKE_MATCH_1})
            string(FIND "${demangled}" "${type}" at)
            if(NOT at EQUAL -1)
                return()
            endif()
        endforeach()
    endif()
    string(REGEX MATCH "^[A-Za-z0-9_:]+" head "${demangled}")
    while(NOT head STREQUAL "")
        if(public_type_${head} OR public_template_${head} OR public_function_${head})
            return()
        endif()
        if(NOT head MATCHES "::")
            break()
        endif()
        string(REGEX REPLACE "::[^:]*$" "" head "${head}")
    endwhile()
    set(${result} OFF PARENT_SCOPE)
endfunction()

set(private "")
if(CALLERS)
    file(STRINGS "${CALLERS}" objects)
    set(undefined_file "${OUTPUT}.undefined")
    execute_process(COMMAND "${NM}" -P --undefined-only ${objects} OUTPUT_FILE "${undefined_file}"
        COMMAND_ERROR_IS_FATAL ANY)
    # Only what is ours can be defined here.
    file(STRINGS "${undefined_file}" undefined REGEX "^_Z[^ ]*7parvelo[^ ]* U")
    list(TRANSFORM undefined REPLACE " U.*$" "")
    list(REMOVE_DUPLICATES undefined)
    list(SORT undefined)
    list(JOIN undefined "\n" mangled_text)
    file(WRITE "${undefined_file}" "${mangled_text}\n")
    execute_process(COMMAND "${CXXFILT}" INPUT_FILE "${undefined_file}" OUTPUT_VARIABLE demangled_text
        COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE "${undefined_file}")
    string(REPLACE "[" "(" demangled_text "${demangled_text}")
    string(REPLACE "]" ")" demangled_text "${demangled_text}")
    string(REPLACE ";" "," demangled_text "${demangled_text}")
    string(REGEX REPLACE "\n$" "" demangled_text "${demangled_text}")
    string(REPLACE "\n" ";" demangled "${demangled_text}")
    foreach(symbol name IN ZIP_LISTS undefined demangled)
        is_public("${name}" public)
        if(NOT public)
            list(APPEND private "${symbol}")
        endif()
    endforeach()
endif()

set(script "${public_node} {
    global:
        extern \"C++\" {
            ${patterns};
        };
    local:
        *;
};
")
if(private)
    list(JOIN private ";\n        " private)
    string(APPEND script "
${private_node} {
    global:
        ${private};
};
")
endif()

set(previous "")
if(EXISTS "${OUTPUT}")
    file(READ "${OUTPUT}" previous)
endif()
if(NOT previous STREQUAL script)
    file(WRITE "${OUTPUT}" "${script}")
endif()

# Includes are written from the repository's root, so the compiler would find any header. This holds
# each library's includes against the libraries that its link list reaches.

cmake_minimum_required(VERSION 3.25)
include("${BUILD}/Layers.cmake")

# The innermost library whose folder holds the file.
function(library_of file result)
    set(${result} "" PARENT_SCOPE)
    while(file MATCHES "/")
        cmake_path(GET file PARENT_PATH file)
        if(DEFINED "library_in_${file}")
            set(${result} "${library_in_${file}}" PARENT_SCOPE)
            return()
        endif()
    endwhile()
endfunction()

file(GLOB_RECURSE files RELATIVE "${SOURCE}" ${library_files})
foreach(file IN LISTS files)
    library_of("${file}" library)
    file(STRINGS "${SOURCE}/${file}" includes REGEX "^#include \"")
    list(TRANSFORM includes REPLACE "^#include \"(.*)\".*$" "\\1")
    foreach(header IN LISTS includes)
        library_of("${header}" included)
        if(NOT included IN_LIST reached_by_${library})
            message(SEND_ERROR "${file} includes ${header}, which does not stand below ${library}.")
        endif()
    endforeach()
endforeach()

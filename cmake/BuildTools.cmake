# ccache and mold make rebuilds and links quicker, so the build uses them when it finds them on the path. It needs
# neither. A launcher or a linker chosen on the command line stays.

include(CheckLinkerFlag)

if(NOT DEFINED CMAKE_CXX_COMPILER_LAUNCHER)
    # Only the path, which is also where the compiler looks for its linker.
    find_program(PARVELO_CCACHE ccache NO_CMAKE_SYSTEM_PATH)
    if(PARVELO_CCACHE)
        # Paths relative to the tree, so that every checkout of it shares one cache; the precompiled headers need the
        # sloppiness. The map of our files' names to the tree's root names the checkout, yet makes every checkout's
        # objects alike, so it stays out of the cache's key; the namespace keeps apart the objects built without it.
        set(CMAKE_CXX_COMPILER_LAUNCHER env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
            CCACHE_SLOPPINESS=pch_defines,time_macros "CCACHE_IGNOREOPTIONS=-fmacro-prefix-map=*"
            CCACHE_NAMESPACE=names-below-the-root "${PARVELO_CCACHE}")
    endif()
endif()

if(NOT "${CMAKE_EXE_LINKER_FLAGS} ${CMAKE_SHARED_LINKER_FLAGS}" MATCHES "-fuse-ld=")
    check_linker_flag(CXX -fuse-ld=mold PARVELO_LINKS_WITH_MOLD)
    if(PARVELO_LINKS_WITH_MOLD)
        # mold leaves each file's start-up and cold code beside the rest of its code, where GNU ld gathers them. Kept
        # apart, the static initialisers of a library share a few pages: otherwise running them at load time brings
        # the code around each one into memory, a good part of every library, as soon as the SDK is linked.
        add_link_options(-fuse-ld=mold LINKER:-z,keep-text-section-prefix)
    endif()
endif()

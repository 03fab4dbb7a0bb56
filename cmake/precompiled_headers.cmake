# Qt's headers take most of the compile time of a source that uses Qt. Under clang a target
# reads them precompiled, parsed once for the target, which takes a third off the sanitizer
# build's compile time. GCC's precompiled headers of the same Qt headers cost as much to
# write and to load as they save, measured on this project, so GCC parses them as before.

# The headers given, precompiled for the target's sources.
function(rotasi_precompile target)
    if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        target_precompile_headers(${target} PRIVATE ${ARGN})
    endif()
endfunction()

# The precompiled headers of `from`, a target in the same folder with the same definitions.
function(rotasi_precompile_like target from)
    if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        target_precompile_headers(${target} REUSE_FROM ${from})
    endif()
endfunction()

# Applies the project's warning set (and the sanitizers when asked) to a target.
function(vastholm_target_defaults target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wnon-virtual-dtor)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${target} PRIVATE -Wshadow=local)
    endif()
    if(VASTHOLM_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

# A float that does not fit the integer it is converted to is undefined, yet g++ leaves that check
# out of its "undefined" group (clang has it there): name it, so both compilers catch it.
set(VASTHOLM_FLOAT_CAST_CHECK -fsanitize=float-cast-overflow)

if(VASTHOLM_SANITIZE)
    add_compile_options(-fsanitize=address,undefined ${VASTHOLM_FLOAT_CAST_CHECK} -fno-omit-frame-pointer
                        -fno-sanitize-recover=all)
    add_link_options(-fsanitize=address,undefined ${VASTHOLM_FLOAT_CAST_CHECK})
endif()

# Fuzzing instruments every library for coverage; the fuzz targets add the libFuzzer driver.
if(VASTHOLM_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined ${VASTHOLM_FLOAT_CAST_CHECK}
                        -fno-omit-frame-pointer -fno-sanitize-recover=all)
    add_link_options(-fsanitize=address,undefined ${VASTHOLM_FLOAT_CAST_CHECK})
endif()

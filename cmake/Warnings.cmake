option(PIREL_WERROR "Treat compiler warnings as errors in the project's own targets" OFF)

function(pirel_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # -Wrestrict: GCC 12 reports false positives inside libstdc++'s string concatenation at -O2.
    target_compile_options(${target} PRIVATE -Wshadow=local -Wno-restrict)
  endif()
  if(PIREL_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

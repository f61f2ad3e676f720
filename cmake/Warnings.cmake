option(PIREL_WERROR "Treat compiler warnings as errors in the project's own targets" OFF)

function(pirel_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow=local -Wno-missing-field-initializers)
  if(PIREL_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

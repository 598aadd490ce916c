# One place that decides how strict the compiler is with our own code. The flags go
# on our targets only (PRIVATE), and every library's headers come in as system
# headers (/usr/include, imported targets' -isystem), which the compiler never warns
# about: OBS_WERROR (on in the dev preset, the one the tests build) fails the build on
# a warning in our sources and nowhere else. In a sanitized build each program also
# gets the sanitizer defaults of cmake/sanitizer_defaults.cpp.
function(obs_target_setup target)
  target_compile_features(${target} PUBLIC cxx_std_20)
  if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(${target} PRIVATE
      -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion
      -Wnon-virtual-dtor -Woverloaded-virtual)
    if(OBS_WERROR)
      target_compile_options(${target} PRIVATE -Werror)
    endif()
  endif()
  # Every sanitized program starts with the project's sanitizer defaults.
  get_target_property(type ${target} TYPE)
  if(OBS_SANITIZE AND type STREQUAL "EXECUTABLE")
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/sanitizer_defaults.cpp)
  endif()
endfunction()

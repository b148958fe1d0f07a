# The project's warnings, set on each of its own targets (never on imported ones) by
# tarvolin_warnings(target). tarvolin_check_warnings() at the end of the top CMakeLists.txt
# fails the configuration when a target was made without that call.
#
# TARVOLIN_WERROR (ON) makes every warning an error in the project's own builds; a packager
# building with other compilers or flags can turn it off (-DTARVOLIN_WERROR=OFF).
option(TARVOLIN_WERROR "Treat the compiler's warnings as errors" ON)

function(tarvolin_warnings target)
  set(options -Wall -Wextra -Wshadow -Wconversion -Wpedantic)
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    # clang's -Wconversion also takes in the signed/unsigned changes, which g++'s leaves out;
    # both compilers check the same.
    list(APPEND options -Wno-sign-conversion)
  endif()
  # g++ 12 at -O3 reports std::string copies as overlapping (a false -Wrestrict); the default
  # RelWithDebInfo build does not, and keeps the warning.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    list(APPEND options $<$<CONFIG:Release>:-Wno-restrict>)
  endif()
  if(TARVOLIN_WERROR)
    list(APPEND options -Werror)
  endif()
  target_compile_options(${target} PRIVATE ${options})
  set_property(TARGET ${target} PROPERTY TARVOLIN_WARNINGS ON)
endfunction()

# Every target that compiles code, in this directory and below, must have called tarvolin_warnings.
function(tarvolin_check_warnings directory)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      get_target_property(warned ${target} TARVOLIN_WARNINGS)
      if(NOT warned)
        message(FATAL_ERROR "Target ${target} (${directory}) has no warnings: call tarvolin_warnings(${target}) where it is made")
      endif()
    endif()
  endforeach()
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    tarvolin_check_warnings(${subdirectory})
  endforeach()
endfunction()

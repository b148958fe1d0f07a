# tarvolin_library(name [DEPENDS lib...] [LIBS extern...])
# Builds src/<name>/**.cpp into the static library tarvolin_<name>; headers are included as "<name>/file.h".
# A folder below it with a CMakeLists.txt of its own is a library of its own (screens/ is
# tarvolin_<name>_screens, see tarvolin_screens), so the computations never link the screen kit.
function(tarvolin_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS;LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB_RECURSE own_folders CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(folder_file IN LISTS own_folders)
    get_filename_component(folder ${folder_file} DIRECTORY)
    list(FILTER sources EXCLUDE REGEX "^${folder}/")
  endforeach()
  if(sources)
    add_library(tarvolin_${name} STATIC ${sources})
    target_include_directories(tarvolin_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    foreach(dep IN LISTS ARG_DEPENDS)
      target_link_libraries(tarvolin_${name} PUBLIC tarvolin_${dep})
    endforeach()
    target_link_libraries(tarvolin_${name} PUBLIC ${ARG_LIBS})
  else()
    add_library(tarvolin_${name} INTERFACE)
    target_include_directories(tarvolin_${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    foreach(dep IN LISTS ARG_DEPENDS)
      target_link_libraries(tarvolin_${name} INTERFACE tarvolin_${dep})
    endforeach()
    target_link_libraries(tarvolin_${name} INTERFACE ${ARG_LIBS})
  endif()
endfunction()

# tarvolin_screens(name [DEPENDS lib...])
# Builds src/<name>/screens/*.cpp into tarvolin_<name>_screens, on top of tarvolin_<name> and the
# screen kit; headers are included as "<name>/screens/file.h".
function(tarvolin_screens name)
  tarvolin_library(${name}_screens DEPENDS ${name} ui ${ARGN})
endfunction()

# tarvolin_find_optional(package ON|AUTO result): result is ON when the package is found. ON
# requires it; AUTO says in one line that what needs it is left out.
function(tarvolin_find_optional package wanted result)
  if(wanted STREQUAL "AUTO")
    find_package(${package} QUIET)
    if(NOT ${package}_FOUND)
      message(STATUS "${package} not found: left out (install it, or see test.sh)")
    endif()
  else()
    find_package(${package} REQUIRED)
  endif()
  set(${result} ${${package}_FOUND} PARENT_SCOPE)
endfunction()

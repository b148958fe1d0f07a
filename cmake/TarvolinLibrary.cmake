# tarvolin_library(name [DEPENDS lib...] [LIBS extern...])
# Builds src/<name>/**.cpp into the static library tarvolin_<name>; headers are included as "<name>/file.h".
# A folder below it with a CMakeLists.txt of its own is a library of its own.
# tarvolin_export_folder(target): the target's include root holds its own folder only, as
# build/exports/<target>/<folder below src> (a symbolic link to the folder), so that a target
# reaches a header as "geo/angles.h" only when it links the library of that folder.
function(tarvolin_export_folder target scope)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  set(root ${PROJECT_BINARY_DIR}/exports/${target})
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(NOT IS_SYMLINK ${root}/${folder})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
  endif()
  target_include_directories(${target} ${scope} ${root})
endfunction()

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
    tarvolin_warnings(tarvolin_${name})
    tarvolin_export_folder(tarvolin_${name} PUBLIC)
    foreach(dep IN LISTS ARG_DEPENDS)
      target_link_libraries(tarvolin_${name} PUBLIC tarvolin_${dep})
    endforeach()
    target_link_libraries(tarvolin_${name} PUBLIC ${ARG_LIBS})
  else()
    add_library(tarvolin_${name} INTERFACE)
    tarvolin_export_folder(tarvolin_${name} INTERFACE)
    foreach(dep IN LISTS ARG_DEPENDS)
      target_link_libraries(tarvolin_${name} INTERFACE tarvolin_${dep})
    endforeach()
    target_link_libraries(tarvolin_${name} INTERFACE ${ARG_LIBS})
  endif()
endfunction()

# tarvolin_screens(name [DEPENDS lib...])
# Builds src/screens/<name>/*.cpp into tarvolin_<name>_screens, on top of tarvolin_<name> and the
# screen kit; headers are included as "screens/<name>/file.h".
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

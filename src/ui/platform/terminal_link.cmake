# How the terminal layer's library, ncurses, is linked: the only place outside the platform's
# sources that names it.
set(CURSES_NEED_WIDE TRUE)
find_package(Curses REQUIRED)
# By name, not by the paths of the shared libraries, so that a program can take the archives:
# one whose property TARVOLIN_STATIC_CURSES is set links libncursesw.a and libtinfo.a, and
# one linked wholly statically takes them anyway; everything else the shared libraries.
set(static_curses "$<BOOL:$<TARGET_PROPERTY:TARVOLIN_STATIC_CURSES>>")
set(TARVOLIN_TERMINAL_LIBRARIES "$<${static_curses}:-Wl,-Bstatic>" ncursesw tinfo "$<${static_curses}:-Wl,-Bdynamic>")

# tarvolin_link_terminal_program(target WHOLLY_STATIC|PRELOADABLE|SHARED)
# WHOLLY_STATIC links the program statically (static-pie) where the system allows it, else as
# PRELOADABLE: only the C and math libraries shared, the C++ runtime and ncurses linked in, so
# that LD_PRELOAD (libfaketime) still reaches it. SHARED, as a distribution's package wants it,
# and the sanitizer build keep every library shared.
function(tarvolin_link_terminal_program target how)
  if(TARVOLIN_SANITIZE OR how STREQUAL "SHARED")
    return()
  endif()
  include(CheckCXXSourceCompiles)
  set(probe "#include <curses.h>\nint main() { return initscr() == nullptr; }")
  set(CMAKE_REQUIRED_LIBRARIES ncursesw tinfo)
  set(CMAKE_REQUIRED_LINK_OPTIONS -static-pie)
  check_cxx_source_compiles("${probe}" TARVOLIN_CAN_LINK_STATIC_PIE)
  set(CMAKE_REQUIRED_LINK_OPTIONS -static-libstdc++ -static-libgcc)
  set(CMAKE_REQUIRED_LIBRARIES -Wl,-Bstatic ncursesw tinfo -Wl,-Bdynamic)
  check_cxx_source_compiles("${probe}" TARVOLIN_CAN_LINK_RUNTIME_STATIC)
  if(how STREQUAL "WHOLLY_STATIC")
    if(TARVOLIN_CAN_LINK_STATIC_PIE)
      target_link_options(${target} PRIVATE -static-pie)
      return()
    endif()
    message(STATUS "No static-pie link on this system: ${target} keeps the C library shared")
  endif()
  if(TARVOLIN_CAN_LINK_RUNTIME_STATIC)
    target_link_options(${target} PRIVATE -static-libstdc++ -static-libgcc)
    set_target_properties(${target} PROPERTIES TARVOLIN_STATIC_CURSES ON)
  else()
    message(STATUS "No static C++ runtime or curses library: ${target} linked with the shared ones")
  endif()
endfunction()

# The program's exported mutable globals, counted and checked. Run with -DSOURCE=<repository root>
# (and -DLIMIT=<n>); prints the count and the names.
#
# Counted: every variable declared `extern` at namespace scope in a header under src/ that the
# program can change, that is every `extern` declaration except `extern "C"`, `extern const`,
# `extern constexpr` and `thread_local` ones. State a subsystem keeps behind a function of its own
# is not counted here.
#
# Each one counted must be registered with the tests' global check (tests/support/checks/, one file
# per layer), so that a test that leaves it changed fails: its name must occur in one of those files.
if(NOT DEFINED LIMIT)
  set(LIMIT 60)
endif()
file(GLOB_RECURSE headers "${SOURCE}/src/*.h")
list(SORT headers)
file(GLOB checks "${SOURCE}/tests/support/checks/*.cpp")
set(registered "")
foreach(f IN LISTS checks)
  file(READ "${f}" text)
  string(APPEND registered "${text}\n")
endforeach()

set(names "")
set(unwatched "")
foreach(h IN LISTS headers)
  file(STRINGS "${h}" lines REGEX "^[ \t]*extern[ \t]")
  foreach(line IN LISTS lines)
    if(line MATCHES "extern[ \t]+\"C\"" OR line MATCHES "extern[ \t]+const[ \t]" OR line MATCHES
                                                                                   "extern[ \t]+constexpr[ \t]"
       OR line MATCHES "thread_local")
      continue()
    endif()
    string(REGEX REPLACE "//.*$" "" decl "${line}")
    if(decl MATCHES "\\(\\*[ \t]*([A-Za-z_][A-Za-z0-9_]*)\\)")
      set(name "${CMAKE_MATCH_1}")
    elseif(decl MATCHES "([A-Za-z_][A-Za-z0-9_]*)[ \t]*(\\[[^]]*\\])?[ \t]*;")
      set(name "${CMAKE_MATCH_1}")
    else()
      message(FATAL_ERROR "cannot read the declaration in ${h}: ${line}")
    endif()
    list(APPEND names "${name}")
    if(NOT registered MATCHES "[^A-Za-z0-9_]${name}[^A-Za-z0-9_]")
      file(RELATIVE_PATH rel "${SOURCE}" "${h}")
      list(APPEND unwatched "${name} (${rel})")
    endif()
  endforeach()
endforeach()

list(LENGTH names count)
string(REPLACE ";" " " shown "${names}")
message(STATUS "${count} exported mutable globals: ${shown}")
set(failures "")
if(count GREATER LIMIT)
  string(APPEND failures "${count} exported mutable globals, more than ${LIMIT}\n")
endif()
foreach(u IN LISTS unwatched)
  string(APPEND failures "${u} is not registered with the global check (tests/support/checks)\n")
endforeach()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()

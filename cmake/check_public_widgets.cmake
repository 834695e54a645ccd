# Fails when a header of a widget folder (src/<layer>/ui/) shows a widget or a model to other code
# through a public data member: a member typed Q...* (QPushButton*, QTableWidget*, ...) or
# ..._view*, _grid*, _panel*, _box*, _tab*, _edit*, _model* in a public section of a class, or
# any such member of a struct (with or without an initialiser). A window keeps its widgets private and offers a small typed
# interface; tests find the widgets by object name.
#   cmake -DORVANTA_SRC=<src folder> -P cmake/check_public_widgets.cmake
# Read line by line, as the compiler does not: a class or struct line opens its default access, an
# access label changes it, and a line with a call or declaration parenthesis is no data member.
cmake_minimum_required(VERSION 3.25)
if(NOT DEFINED ORVANTA_SRC OR NOT IS_DIRECTORY "${ORVANTA_SRC}")
  message(FATAL_ERROR "usage: cmake -DORVANTA_SRC=<src folder> -P ${CMAKE_CURRENT_LIST_FILE}")
endif()
cmake_path(ABSOLUTE_PATH ORVANTA_SRC NORMALIZE OUTPUT_VARIABLE src)
string(REGEX REPLACE "/$" "" src "${src}")

# A CMake list splits at semicolons, except inside square brackets and after a backslash: these
# stand in for them while the lines are walked.
string(ASCII 31 semi)
string(ASCII 30 open_bracket)
string(ASCII 29 close_bracket)
string(ASCII 28 backslash)

set(word "[A-Za-z0-9_]")
set(shown_type "Q[A-Z]${word}*|[A-Za-z0-9_:]*(_view|_grid|_panel|_box|_tab|_edit|_model)")
set(member_regex
    "^[ \t]*([A-Za-z0-9_:<>]+[ \t]+)*(${shown_type})[ \t]*\\*[ \t]*(${word}+)[ \t]*(=[^${semi}]*|{[^${semi}]*})?${semi}")

file(GLOB_RECURSE headers RELATIVE "${src}" "${src}/*.h")
list(SORT headers)
set(problems "")
set(count 0)
set(checked 0)
foreach(header IN LISTS headers)
  if(NOT header MATCHES "^[^/]+/(.*/)?ui/")
    continue()
  endif()
  math(EXPR checked "${checked} + 1")
  file(READ "${src}/${header}" text)
  string(REPLACE "\\" "${backslash}" text "${text}")
  string(REPLACE ";" "${semi}" text "${text}")
  string(REPLACE "[" "${open_bracket}" text "${text}")
  string(REPLACE "]" "${close_bracket}" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(access "")
  set(at 0)
  foreach(line IN LISTS lines)
    math(EXPR at "${at} + 1")
    string(FIND "${line}" "//" comment)
    if(comment GREATER_EQUAL 0)
      string(SUBSTRING "${line}" 0 ${comment} line)
    endif()
    if(line MATCHES "^[ \t]*(class|struct)[ \t]+${word}+[^${semi}]*$")
      if(CMAKE_MATCH_1 STREQUAL "class")
        set(access private)
      else()
        set(access public)
      endif()
    endif()
    if(line MATCHES "^[ \t]*(public|private|protected)[ \t]*(slots)?[ \t]*:")
      set(access "${CMAKE_MATCH_1}")
      continue()
    endif()
    if(NOT access STREQUAL "public" OR line MATCHES "\\(")
      continue()
    endif()
    if(line MATCHES "${member_regex}")
      list(APPEND problems "${src}/${header}:${at}: ${CMAKE_MATCH_2}* ${CMAKE_MATCH_4}: a public widget or model member")
      math(EXPR count "${count} + 1")
    endif()
  endforeach()
endforeach()

include("${CMAKE_CURRENT_LIST_DIR}/report_problems.cmake")
report_problems("Public widget check" "A window keeps its widgets and models private and offers a small typed interface (a value in, a value or a signal out); tests find the widgets by object name." ${problems})
message(STATUS "Public widget check: ${checked} widget headers keep their widgets private")

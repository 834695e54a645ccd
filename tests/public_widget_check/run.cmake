# Runs the public-widget check on the small tree in src/ here: the headers named below show a
# widget or model through a public member on purpose, the others keep theirs private (or are no
# widget headers): the check must fail and name exactly these members.
#   cmake -DFIXTURES=<this folder> -DCHECK=<cmake/check_public_widgets.cmake> -P run.cmake
execute_process(COMMAND ${CMAKE_COMMAND} -DORVANTA_SRC=${FIXTURES}/src -P ${CHECK}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(text "${out}${err}")
if(result EQUAL 0)
  message(FATAL_ERROR "the public-widget check passed a tree with public widgets:\n${text}")
endif()
set(expected
  "src/shell/ui/shows_widgets.h:13: QPushButton* bt_ok: a public widget or model member"
  "src/shell/ui/shows_widgets.h:14: QTableWidget* sg_result: a public widget or model member"
  "src/shell/ui/shows_widgets.h:15: plan_view* view: a public widget or model member"
  "src/shell/ui/shows_widgets.h:16: series_model* rows: a public widget or model member"
  "src/shell/ui/open_struct.h:7: QLabel* l_info: a public widget or model member"
  "src/trend/ui/parts/deeper.h:12: summary_grid* grid: a public widget or model member")
foreach(line IN LISTS expected)
  string(FIND "${text}" "${line}" at)
  if(at LESS 0)
    message(FATAL_ERROR "the public-widget check did not report\n  ${line}\nIt said:\n${text}")
  endif()
endforeach()
list(LENGTH expected count)
if(NOT text MATCHES "Public widget check: ${count} problem")
  message(FATAL_ERROR "the public-widget check reported other problems than the ${count} expected:\n${text}")
endif()
message(STATUS "the public-widget check names the ${count} public widget members and nothing else")

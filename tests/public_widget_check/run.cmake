# Runs the public-widget check on the small tree in src/ here: the headers named below show a
# widget or model through a public member on purpose, one member for each form of it; the others
# keep theirs private (or are no widget headers): the check must fail and name exactly these
# members. A folder without widget headers fails as well.
#   cmake -DFIXTURES=<this folder> -DCHECK=<cmake/check_public_widgets.cmake> -P run.cmake
execute_process(COMMAND ${CMAKE_COMMAND} -DORVANTA_SRC=${FIXTURES}/src -P ${CHECK}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(text "${out}${err}")
if(result EQUAL 0)
  message(FATAL_ERROR "the public-widget check passed a tree with public widgets:\n${text}")
endif()
set(forms "src/trend/ui/public_forms.h")
set(expected
  "src/shell/ui/shows_widgets.h:13: QPushButton* bt_ok"
  "src/shell/ui/shows_widgets.h:14: QTableWidget* sg_result"
  "src/shell/ui/shows_widgets.h:15: plan_view* view"
  "src/shell/ui/shows_widgets.h:16: const series_model* rows"
  "src/shell/ui/open_struct.h:7: QLabel* l_info"
  "src/trend/ui/parts/deeper.h:12: summary_grid* grid"
  "${forms}:9: Tf_zhgl* dialog"
  "${forms}:10: QLabel* l_from"
  "${forms}:10: QLabel* l_to"
  "${forms}:11: QLabel* l_title"
  "${forms}:12: QLabel* l_hint"
  "${forms}:13: std::vector<QCheckBox*> boxes"
  "${forms}:14: QPointer<QLabel> l_tip"
  "${forms}:15: std::unique_ptr<QTimer> poll"
  "${forms}:16: QLabel* const l_fixed"
  "${forms}:17: QWidget& owner"
  "${forms}:18: QTimer tick"
  "${forms}:19: QLineEdit* edits[2]"
  "${forms}:21: QPushButton* b_ok"
  "${forms}:32: value_table_model<Row>* model")
foreach(line IN LISTS expected)
  string(FIND "${text}" "${line}: a public widget or model member" at)
  if(at LESS 0)
    message(FATAL_ERROR "the public-widget check did not report\n  ${line}\nIt said:\n${text}")
  endif()
endforeach()
list(LENGTH expected count)
if(NOT text MATCHES "Public widget check: ${count} problem")
  message(FATAL_ERROR "the public-widget check reported other problems than the ${count} expected:\n${text}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -DORVANTA_SRC=${FIXTURES}/src/shell/ui -P ${CHECK}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(result EQUAL 0 OR NOT "${out}${err}" MATCHES "no widget header")
  message(FATAL_ERROR "the public-widget check passed a folder without widget headers:\n${out}${err}")
endif()
message(STATUS "the public-widget check names the ${count} public widget members and nothing else")

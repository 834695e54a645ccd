# Runs the layer check on the small tree in src/ here, which breaks the layering on purpose in the
# files named below (and keeps to it in all others): the check must fail and name exactly these,
# whether it is given the folder by its full path or relative to the working folder. A folder
# without a source file fails as well (a check of nothing would pass).
#   cmake -DFIXTURES=<this folder> -DCHECK=<cmake/check_layers.cmake> -P run.cmake
set(expected
  "src/platform/reaches_store.h:3: #include \"store/table.h\": layer platform reaches up into layer store"
  "src/store/uses_widget.cpp:3: #include \"store/ui/canvas.h\": layer store is logic and reaches up into widget layer store_ui"
  "src/formula/reaches_stats.cpp:3: #include \"stats/stat.h\": layer formula reaches up into layer stats"
  "src/store/ui/reaches_shell_ui.cpp:3: #include \"shell/ui/window.h\": widget layer store_ui reaches up into widget layer shell_ui"
  "src/shell/reaches_own_widgets.cpp:2: #include \"shell/ui/window.h\": layer shell is logic and reaches up into widget layer shell_ui"
  "src/indicators/reaches_sibling.cpp:3: #include \"combination/model.h\": layer indicators reaches up into layer combination"
  "src/fetcher/feed.cpp:3: #include \"platform/base.h\": the fetcher includes nothing of the program"
  "src/shell/loads_fetcher.cpp:3: #include \"fetcher/feed.h\": only fetcher/nadrel_api.h of the fetcher may be included"
  "src/core/loose.h: the folder core belongs to no layer")
list(LENGTH expected count)
foreach(given IN ITEMS "${FIXTURES}/src" "src")
  execute_process(COMMAND ${CMAKE_COMMAND} -DORVANTA_SRC=${given} -P ${CHECK} WORKING_DIRECTORY ${FIXTURES}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(text "${out}${err}")
  if(result EQUAL 0)
    message(FATAL_ERROR "the layer check passed ${given}, a tree with upward includes:\n${text}")
  endif()
  foreach(line IN LISTS expected)
    string(FIND "${text}" "${line}" at)
    if(at LESS 0)
      message(FATAL_ERROR "the layer check of ${given} did not report\n  ${line}\nIt said:\n${text}")
    endif()
  endforeach()
  if(NOT text MATCHES "Layer check: ${count} problem")
    message(FATAL_ERROR "the layer check of ${given} reported other problems than the ${count} expected:\n${text}")
  endif()
endforeach()

set(empty "${CMAKE_CURRENT_BINARY_DIR}/layer_check_empty")
file(REMOVE_RECURSE "${empty}")
file(MAKE_DIRECTORY "${empty}")
execute_process(COMMAND ${CMAKE_COMMAND} -DORVANTA_SRC=${empty} -P ${CHECK}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(REMOVE_RECURSE "${empty}")
if(result EQUAL 0 OR NOT "${out}${err}" MATCHES "no source file")
  message(FATAL_ERROR "the layer check passed a folder without source files:\n${out}${err}")
endif()
message(STATUS "the layer check names the ${count} upward includes and nothing else")

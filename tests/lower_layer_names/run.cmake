# The shell and the layers below it name no higher subsystem's things: no file below src/shell,
# src/store, src/formula or src/stats may name the windows, pages, files or stores of the trend,
# kill-number, prediction and extra-chart subsystems. Run with -DSOURCE=<repository root>.
#
# Forbidden, case-insensitively: the trend charts' grid files and windows (vergrid, f_fxd,
# f_chart_set), the kill-number window (tdsh, kill_plan), the prediction schemes, search plans and
# their windows (predict_xml, mlszh, f_predict, zhgl_xml, f_zhgl, zntj, searchcond), the extra
# charts' pages and windows (moredb, f_tjq, f_jgcl, f_bh).
# Left out on purpose: "predict" alone (the formula layer's prediction interpreter tgs and the
# forecast row of the draw tables), "zhgl" alone (the search-plan formula library the store layer
# keeps), "jgcl" alone (the interval fields of the settings record, which the working-set rebuild
# reads) and "tjq" alone (the grid records' statistics flag in store/paint).
cmake_policy(SET CMP0057 NEW)
set(forbidden "vergrid|f_fxd|f_chart_set|tdsh|kill_plan|predict_xml|mlszh|f_predict|zhgl_xml|f_zhgl|zntj|searchcond|moredb|f_tjq|f_jgcl|f_bh([^a-z0-9_]|$)")

# The main window's own layout: its menus and page tabs carry the captions and object names of
# every page and entry (and which entries open a window that may not be there yet); the subsystems
# attach their pages and handlers by those names.
set(layout_files
  src/shell/menu_table.cpp
  src/shell/page_table.cpp
  src/shell/pending_windows.cpp
  src/shell/ui/data_view_menu.cpp)
# Still to move, each named here until it leaves the lower layers; the list only shrinks (a file
# that no longer names such a thing fails here until it is taken off).
set(still_to_move)

set(failures "")
file(GLOB_RECURSE files RELATIVE "${SOURCE}" "${SOURCE}/src/shell/*" "${SOURCE}/src/store/*" "${SOURCE}/src/formula/*"
     "${SOURCE}/src/stats/*")
foreach(f IN LISTS files)
  if(f IN_LIST layout_files)
    continue()
  endif()
  file(STRINGS "${SOURCE}/${f}" lines)
  set(hits "")
  foreach(line IN LISTS lines)
    string(TOLOWER "${line}" lower)
    if(lower MATCHES "${forbidden}")
      list(APPEND hits "${CMAKE_MATCH_0}")
    endif()
  endforeach()
  if(hits AND NOT f IN_LIST still_to_move)
    list(REMOVE_DUPLICATES hits)
    string(APPEND failures "${f} names a higher subsystem's ${hits}\n")
  elseif(NOT hits AND f IN_LIST still_to_move)
    string(APPEND failures "${f} no longer names a higher subsystem: take it off the list\n")
  endif()
endforeach()
foreach(f IN LISTS still_to_move layout_files)
  if(NOT EXISTS "${SOURCE}/${f}")
    string(APPEND failures "${f} is listed but does not exist: take it off the list\n")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
message(STATUS "The lower layers name no higher subsystem.")

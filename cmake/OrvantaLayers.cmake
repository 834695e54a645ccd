# The layers of the program, from the bottom up. Each layer is one library, orvanta_<name>, built
# from the *.cpp of its folders below src/ (not their subfolders); it links only the layer below
# it, so code of a layer never reaches up. A layer whose folders hold no source yet is an
# INTERFACE library: later work only drops files in. cmake/check_layers.cmake reads this table and
# fails the build on an #include that reaches up.

# Logic (no Qt Widgets).
set(ORVANTA_LOGIC_LAYERS platform store formula stats shell indicators combination trend killplans prediction charts)
set(orvanta_folders_platform platform)
set(orvanta_folders_store store store/indicators store/paint)
set(orvanta_folders_formula formula formula/codes)
set(orvanta_folders_stats stats)
foreach(_layer IN ITEMS shell indicators combination trend killplans prediction charts)
  set(orvanta_folders_${_layer} ${_layer})
endforeach()

# Widgets, in the same order. Each sits on a logic layer (it may use that one and those below) and
# links the widget layer below it.
set(ORVANTA_UI_LAYERS platform_ui store_ui shell_ui indicators_ui combination_ui trend_ui killplans_ui prediction_ui
    charts_ui)
set(orvanta_base_platform_ui platform)
set(orvanta_folders_platform_ui platform/ui)
set(orvanta_base_store_ui stats)
set(orvanta_folders_store_ui store/ui)
foreach(_layer IN ITEMS shell indicators combination trend killplans prediction charts)
  set(orvanta_base_${_layer}_ui ${_layer})
  set(orvanta_folders_${_layer}_ui ${_layer}/ui)
endforeach()

# src/main.cpp (the program) may use every layer; src/fetcher (libnadrel.so) stands apart: it
# includes nothing of the program, and the program includes only its export header.
set(ORVANTA_FETCHER_FOLDER fetcher)
set(ORVANTA_FETCHER_EXPORT fetcher/nadrel_api.h)

# orvanta_<name> from the sources of its folders, linking the given libraries.
function(orvanta_add_layer name)
  set(sources "")
  foreach(folder IN LISTS orvanta_folders_${name})
    file(GLOB found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  if(sources)
    add_library(orvanta_${name} STATIC ${sources})
    target_link_libraries(orvanta_${name} PUBLIC ${ARGN})
  else()
    add_library(orvanta_${name} INTERFACE)
    target_link_libraries(orvanta_${name} INTERFACE ${ARGN})
  endif()
endfunction()

# Precompiled headers: the Qt Widgets headers the windows use, GoogleTest for the test programs.
# The targets of a group share one precompiled header (REUSE_FROM), so each group compiles its
# headers once. It is built by a small host target of its own: a target reusing a header waits
# until its host is built, and the host should not be a whole test program. Libraries and programs
# form separate groups because their code generation flags differ (-fPIC, -fPIE).
# Off in the batch build: a fresh clone builds them anew, and ccache reuses nothing compiled with a
# header that differs.
if(ORVANTA_BATCH_BUILD)
  option(ORVANTA_PRECOMPILED_HEADERS "Precompile the Qt and GoogleTest headers" OFF)
else()
  option(ORVANTA_PRECOMPILED_HEADERS "Precompile the Qt and GoogleTest headers" ON)
endif()

set(orvanta_pch_std <algorithm> <array> <cstdint> <functional> <map> <memory> <optional> <string> <string_view>
    <vector>)
set(orvanta_pch_qt <QAction> <QApplication> <QCheckBox> <QComboBox> <QDialog> <QGridLayout> <QHBoxLayout> <QImage>
    <QLabel> <QLineEdit> <QMainWindow> <QMenu> <QMenuBar> <QMouseEvent> <QPainter> <QPushButton> <QScreen> <QString>
    <QTimer> <QVBoxLayout> <QWidget>)
set(orvanta_pch_gtest <gtest/gtest.h>)
set(orvanta_pch_group_qt_library ${orvanta_pch_std} ${orvanta_pch_qt})
set(orvanta_pch_group_test ${orvanta_pch_std} ${orvanta_pch_gtest})
set(orvanta_pch_group_qt_test ${orvanta_pch_std} ${orvanta_pch_gtest} ${orvanta_pch_qt})

# Gives the target the precompiled header of the group (qt_library, test or qt_test); the first
# call of a group makes its host, orvanta_pch_<group>, linking what the headers need.
function(orvanta_use_pch target group)
  get_target_property(type ${target} TYPE)
  if(NOT ORVANTA_PRECOMPILED_HEADERS OR type STREQUAL "INTERFACE_LIBRARY")
    return()
  endif()
  set(host orvanta_pch_${group})
  if(NOT TARGET ${host})
    set(source "${CMAKE_BINARY_DIR}/pch_host.cpp")
    if(NOT EXISTS "${source}")
      file(WRITE "${source}" "int main() { return 0; }\n")
    endif()
    if(group STREQUAL "qt_library")
      add_library(${host} STATIC "${source}")
      target_link_libraries(${host} PRIVATE Qt6::Widgets)
    else()
      add_executable(${host} "${source}")
      target_link_libraries(${host} PRIVATE GTest::gtest)
      if(group STREQUAL "qt_test")
        target_link_libraries(${host} PRIVATE Qt6::Widgets)
      endif()
    endif()
    target_precompile_headers(${host} PRIVATE ${orvanta_pch_group_${group}})
  endif()
  target_precompile_headers(${target} REUSE_FROM ${host})
endfunction()

#pragma once
// The editors of the vertical trend charts: the chart editor "走势图编辑器" (Tf_grid_editor), the
// class editor "走势图分类编辑" and the line-list editor "替换文字编辑". Their logic is
// trend/grid_editor_model.h and trend/vertical_chart_system.h.
#include <optional>
#include <string>

class QWidget;

// Edits chart chart_index of grid_admin (edit mode 0: a new chart offered class class_index; 1: an
// existing chart). On OK the chart takes the edited columns, name and class; true.
bool run_grid_editor(QWidget* parent, int edit_mode, int chart_index, int class_index);
// Edits the class names; true when they were taken over.
bool run_class_editor(QWidget* parent);
// Edits the lines of `file`; the line chosen or typed on OK, nothing on cancel.
std::optional<std::string> run_line_list_editor(QWidget* parent, const std::string& caption, const std::string& file,
                                                const std::string& text);

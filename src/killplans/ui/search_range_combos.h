#pragma once
// The search range of the plan dialogs: both combos list every issue of work_set, the first set 50
// draws before the newest (the first with fewer), the last on the newest.
class QComboBox;
class QGridLayout;
class QLineEdit;
class QWidget;

void fill_search_range(QComboBox* from, QComboBox* to);

// The rows the formula dialogs share, placed in the grid from `row` on (row moves past them):
// "回溯期数：" e_hsqs "期", then e_qzfrom "=<取值范围<=" e_qzto.
void add_value_range_rows(QWidget* dialog, QGridLayout* grid, int& row, QLineEdit*& back_issues, QLineEdit*& from,
                          QLineEdit*& to);
// cb_ssfw_from "=<搜索范围<=" cb_ssfw_to in the first four columns of the row, each combo as wide as
// an issue.
void add_search_range_row(QWidget* dialog, QGridLayout* grid, int row, QComboBox*& from, QComboBox*& to);

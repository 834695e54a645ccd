#pragma once
// "选择指标" of the plan dialogs: the shared indicator picker "指标选择" over the whole indicator
// tree. A code that compiles goes into the box as the code (blanks removed), six blanks and the
// name; one that does not gives "指标有误" and leaves the box as it was; a cancel leaves it too.
class QLineEdit;
class QPushButton;
class QWidget;

void pick_plan_indicator(QLineEdit& box);

// The statistics dialogs' hidden pair: the read-only box `cb_gszb` ("z_hw" and 和尾) and its
// "选择指标" button `b_gszb_select`, which runs the picker on the box.
void add_hidden_indicator_box(QWidget* parent, QLineEdit*& box, QPushButton*& select);

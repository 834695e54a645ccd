#pragma once
// An indicator edit of the trend tabs holds "name code": its picker opens on that indicator and
// writes the chosen one back the same way.
class QLineEdit;

// Opens "指标选择" on the edit's indicator; on OK the edit holds name + " " + code (code without
// blanks). Nothing changes on Cancel.
void pick_indicator_into(QLineEdit* edit);

#pragma once
// The list boxes of the condition tabs: several lines can be selected, and moving the mouse over a
// line shows its hint at once ("当前行:" and " 总行数:", with the line itself over the custom list);
// over no line the hint goes. Also the small pieces every condition tab and dialog builds with.
#include <QListWidget>
#include <QPushButton>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/menu_button.h"
#include "platform/ui/qt_text.h"

class condition_list_box final : public QListWidget {
    Q_OBJECT
public:
    // hint(line, count, text) gives the hint of a line.
    using hint_text = std::function<std::string(int line, int count, const std::string& text)>;
    condition_list_box(const char* name, hint_text hint, QWidget* parent);

    // The lines, redrawn only when they changed (the selection then goes).
    void show_lines(const std::vector<std::string>& lines);
    // The selected lines, ascending.
    std::vector<int> selected_lines() const;
    // The line an operation on one line takes: the focused line when it is selected, else the
    // first selected one; -1 when nothing is selected.
    int focused_line() const;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    hint_text hint_;
};

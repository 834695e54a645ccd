#pragma once
// The range of draws that the count chart and the itemised statistics count: "近" the last N draws
// (a combo of "5" .. "300", "所有", coupled to a scroll bar over 1 .. the draw count) or "自定义" the
// draws between two issues, with "共N期" beside them. One row of controls; it tells its tab when
// the range changed.
#include <QWidget>

#include "indicators/analysis_window_model.h"

class QComboBox;
class QLabel;
class QRadioButton;
class QScrollBar;

class draw_range_choice : public QWidget {
    Q_OBJECT
public:
    struct names {
        const char* near_button;
        const char* near_combo;
        const char* scroll_bar;
        const char* own_button;
        const char* from;
        const char* to;
        const char* label;
    };
    draw_range_choice(const analysis_window_model& model, const names& n, QWidget* parent);

    bool own_range() const;
    std::string from_issue() const;
    std::string to_issue() const;
    std::string near() const;

    // A new series: the issues of every draw with the default range.
    void set_issues(const issue_choices& issues);
    // The tab is shown: the scroll bar runs over the draws and stands on the near count.
    void shown();

signals:
    void changed();

private:
    void near_text_changed();
    void near_chosen();
    void own_range_chosen();
    void update_label();

    const analysis_window_model& model_;
    QRadioButton* near_button_;
    QComboBox* near_combo_;
    QScrollBar* scroll_;
    QRadioButton* own_button_;
    QComboBox* from_;
    QComboBox* to_;
    QLabel* label_;
};

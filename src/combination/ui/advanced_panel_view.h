#pragma once
// The 高级条件 sub-tab (ts_advance) of the combination window: under the head "选择" / "容错", one row
// per part of the advanced panel with its select box (captioned with the part's name), the
// condition's caption, "设置" and the 容错 box. Ticking a row makes the other three usable; "设置"
// opens the part's builder.
#include <QWidget>
#include <vector>

class QGridLayout;
class zh_model;

class advanced_panel_view final : public QWidget {
    Q_OBJECT
public:
    explicit advanced_panel_view(zh_model& model, QWidget* parent = nullptr);
    ~advanced_panel_view() override;

private:
    struct row_controls;  // one part's four controls
    void build_rows();
    void refresh();

    zh_model& model_;
    int subscription_ = 0;
    QWidget* rows_area_;
    QGridLayout* rows_layout_;
    std::vector<row_controls> rows_;
};

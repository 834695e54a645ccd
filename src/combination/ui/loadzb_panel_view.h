#pragma once
// The 常用指标 sub-tab (ts_loadzb) of the combination window: the tabs of the catalogue's groups and
// "取值汇总", the self-drawn grid of the panel with its check boxes and "取" buttons, and its two
// scroll bars. A view over the window model's loadzb panel and rows.
#include <QWidget>

#include "store/ui/grid_painter.h"

class QScrollBar;
class QTabBar;
class zh_model;

class loadzb_panel_view final : public QWidget {
    Q_OBJECT
public:
    explicit loadzb_panel_view(zh_model& model, QWidget* parent = nullptr);
    ~loadzb_panel_view() override;

    // Draws the panel again from the model (the window's drawloadzb).
    void drawloadzb();
    // The summary of the chosen rows in the hint window ("取值汇总").
    void show_summary();

protected:
    void showEvent(QShowEvent* event) override;

private:
    class image;
    void refresh_tabs();
    void refresh_bars();
    void clicked(QPoint at);

    zh_model& model_;
    int subscription_ = 0;
    QTabBar* tc_regular;
    image* i_loadzb;
    QScrollBar* sb_loadzb_v;
    QScrollBar* sb_loadzb_h;
};

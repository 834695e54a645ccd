#pragma once
// What the trend tabs over a view of draws share: the picture chart, the scroll bar under it
// holding the record number of the view start (the cursor of work_set while the tab shows), the
// period-count combo, and for three of them the auto-scroll timer with its menu "pm_zsd".
#include <QTimer>

#include "indicators/ui/analysis_tab.h"
#include "indicators/ui/picture_chart.h"

class QComboBox;
class QHBoxLayout;
class QScrollBar;
class scroll_menu;

class view_trend_tab : public analysis_tab {
    Q_OBJECT
public:
    struct names {
        analysis_page page;
        const char* picture;
        const char* scroll_bar;
        const char* periods;
        const char* timer;  // nullptr: no auto-scroll
    };
    view_trend_tab(Tf_zbpxz& window, const names& n);

    // Shown: the view starts 36 draws before the newest; the chart is drawn.
    void shown() override;
    // Draws the chart again at the view start.
    void redraw();
    int32_t view_start() const;
    int32_t periods() const;

protected:
    // The tab's drawing at the view start.
    virtual void draw(tcanvas& canvas, int32_t width, int32_t height, int32_t start) = 0;
    // Run when the tab is shown, before the first drawing.
    virtual void before_drawing() {}
    // The row of controls above the picture, with the period combo in it.
    QHBoxLayout* controls() const { return controls_; }
    QComboBox* period_combo() const { return periods_; }

private:
    void scroll_tick();

    analysis_page page_;
    QHBoxLayout* controls_;
    QComboBox* periods_;
    picture_chart* picture_;
    QScrollBar* scroll_;
    QTimer* timer_ = nullptr;
    scroll_menu* menu_ = nullptr;
};

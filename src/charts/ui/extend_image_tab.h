#pragma once
// The tab "扩展图表" (ts_extend) of the extra charts page: 个数图, 分区出号个数 with its zone count,
// and 和值分布, with "刷新".
#include "charts/extend_image.h"
#include "charts/ui/image_chart_tab.h"

class QComboBox;
class QPushButton;
class QRadioButton;

class extend_image_tab final : public image_chart_tab {
    Q_OBJECT
public:
    extend_image_tab(QWidget* parent, moredb_tab_context& context);
    extend_kind kind() const;
    int32_t zones() const;

protected:
    image_grid_place lay(QSize size) override;
    image_frame frame() const override { return extend_frame(kind(), zones()); }
    image_pick_style pick_style() const override { return extend_pick_style(kind()); }

private:
    QRadioButton* rb_extend_gsd;
    QRadioButton* rb_extend_fq;
    QComboBox* cb_extend_fq;
    QRadioButton* rb_extend_hz;
    QPushButton* b_extend_refresh;
    int32_t draw_width_ = 0;
};

// Registers the tab's content under "ts_extend".
void register_extend_image_tab();

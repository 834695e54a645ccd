#pragma once
// The tab "特性分布" (ts_whfb) of the extra charts page: the picture of the draws by the attribute
// the radios choose (尾号图, 奇偶, 质合, 除三余数 .. 除九余数), with "刷新".
#include <array>

#include "charts/feature_image.h"
#include "charts/ui/image_chart_tab.h"

class QPushButton;
class QRadioButton;

class feature_image_tab final : public image_chart_tab {
    Q_OBJECT
public:
    feature_image_tab(QWidget* parent, moredb_tab_context& context);
    feature_kind kind() const;

protected:
    image_grid_place lay(QSize size) override;
    image_frame frame() const override { return feature_frame(kind()); }
    image_pick_style pick_style() const override { return feature_pick_style(kind()); }

private:
    std::array<QRadioButton*, feature_kind_count> kinds_{};
    QPushButton* b_txfb_refresh;
};

// Registers the tab's content under "ts_whfb".
void register_feature_image_tab();

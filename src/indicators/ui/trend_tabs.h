#pragma once
// The four trend tabs over a view of draws: "均值走势图" (the series and its moving means, with
// the value export), "余数走势图", "数据分布图" and "田野走势图".
#include <array>

#include "indicators/image_charts.h"
#include "indicators/trend_charts.h"
#include "indicators/ui/view_trend_tab.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

class mean_trend_tab final : public view_trend_tab {
    Q_OBJECT
public:
    explicit mean_trend_tab(Tf_zbpxz& window);

private:
    void draw(tcanvas& canvas, int32_t width, int32_t height, int32_t start) override;
    void b_dczbzClick();

    std::array<QCheckBox*, 6> lines_{};  // cb_cgx .. cb_tenjz
    QPushButton* b_dczbz;
};

class remainder_trend_tab final : public view_trend_tab {
    Q_OBJECT
public:
    explicit remainder_trend_tab(Tf_zbpxz& window);

private:
    void draw(tcanvas& canvas, int32_t width, int32_t height, int32_t start) override;
    QComboBox* cb_ysstyle;
};

class distribution_tab final : public view_trend_tab {
    Q_OBJECT
public:
    explicit distribution_tab(Tf_zbpxz& window);
    const distribution_layout& layout() const { return layout_; }

private:
    void draw(tcanvas& canvas, int32_t width, int32_t height, int32_t start) override;
    void before_drawing() override { update_layout(); }
    // "更新": the layout of the edits' range, or the message and the edits back to 0 .. 35.
    void update_layout();

    distribution_layout layout_;
    QLineEdit* e_fbd_min;
    QLineEdit* e_fbd_max;
    QComboBox* cb_fbd_style;
    QPushButton* b_fbd_gx;
};

class field_trend_tab final : public view_trend_tab {
    Q_OBJECT
public:
    explicit field_trend_tab(Tf_zbpxz& window);
    const field_rows& rows() const { return rows_; }

private:
    void draw(tcanvas& canvas, int32_t width, int32_t height, int32_t start) override;
    void before_drawing() override { load_rows(); }
    // Loads (or first writes) the rows file of the row count.
    void load_rows();
    void cb_tyd_zhsChange();
    void b_tyd_modifyClick();
    int32_t row_count() const;

    field_rows rows_;
    QComboBox* cb_mlsjtyzsd;
    QComboBox* cb_tyd_zhs;
    QPushButton* b_tyd_modify;
};

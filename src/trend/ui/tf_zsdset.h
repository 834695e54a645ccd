#pragma once
// "图表属性设置" (f_zsdset): grid, value labels, the statistics range and the display mode of the
// two charts of "指标走势". The tab fills it from zsd_indicator and reads it back after OK.
// "设定范围" picks a from and to issue; "限制y轴最大值" enables its maximum box, which must hold a
// whole number (the dialog stays open with a message otherwise).
#include <optional>
#include <string>
#include <vector>

#include "shell/ui/shared_dialog.h"

class QCheckBox;
class QComboBox;
class QRadioButton;

struct zsd_properties {
    bool show_grid = true;
    bool mouse_track = true;
    bool show_values = true;
    int stat_mode = 0;  // 0 全部记录, 1 当前显示的记录, 2 设定范围
    int from_index = 0;
    int to_index = 0;
    int y_range_mode = 0;  // 0 常规显示, 1 紧凑显示, 2 限制y轴最大值
    int y_fixed_max = 100;
};
struct zsd_properties_request {
    std::vector<std::string> issues;  // the range combos' items
    zsd_properties properties;
    bool show_y_max = false;  // cb_y_max shows properties.y_fixed_max
};

class Tf_zsdset final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_zsdset(QWidget* owner = nullptr);
    static std::optional<zsd_properties> run(const zsd_properties_request& request);

private:
    friend struct modal_call;
    void start(const zsd_properties_request& request);
    zsd_properties read() const;
    void b_okClick();

    QCheckBox* cb_web;
    QCheckBox* cb_mousecatch;
    QCheckBox* cb_signal;
    QRadioButton* rb_all;
    QRadioButton* rb_show;
    QRadioButton* rb_setfw;
    QComboBox* cb_fxtj_from;
    QComboBox* cb_fxtj_to;
    QRadioButton* rb_cgxs;
    QRadioButton* rb_jcxs;
    QRadioButton* rb_y_max;
    QComboBox* cb_y_max;
};

// "设置" (f_largerset): how many records a page shows at most, "1".."500", "60" at first.
class Tf_largerset final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_largerset(QWidget* owner = nullptr);
    // The number after OK; a text that is no whole number keeps the dialog open with a message.
    static std::optional<int> run();

private:
    friend struct modal_call;
    void start(int) {}
    int read() const;
    void b_okClick();
    QComboBox* ComboBox1;
};

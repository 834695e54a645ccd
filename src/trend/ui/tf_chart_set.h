#pragma once
// "图表设置" (f_chart_set): the display options of the charts that the settings record keeps. The
// trend window and the analysis window's signal chart open it; after OK the options are in
// cpdatainfo and the caller lets every chart take them over (chart_settings_changed). A size that
// is no whole number 0..255 keeps the dialog open with a message and stores nothing.
#include "indicators/chart_options_request.h"
#include "shell/ui/shared_dialog.h"
#include "trend/chart_options.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

class Tf_chart_set final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_chart_set(QWidget* owner = nullptr);
    // True after OK, the options stored.
    static bool run(const chart_options_request& request);

private:
    friend struct modal_call;
    void start(const chart_options_request&);
    bool read() const { return true; }
    void FormShow();
    void Button1Click();
    chart_options options() const;

    QCheckBox* cb_show3d;
    QCheckBox* cb_shownet;
    QCheckBox* cb_showmark;
    QCheckBox* cb_showpoint;
    QCheckBox* cb_showpointborder;
    std::array<QLineEdit*, 5>
        size_edits_{};  // e_point_width, e_point_height, e_pointborder_width, e_line_width, e_mark_font_size
    QComboBox* combo_point_style;
    QComboBox* ColorBox_point;
    QComboBox* colorbox_pointborder;
    QComboBox* ColorBox_line;
    QComboBox* colorbox_mark_font;
};

// The colour box: the sixteen standard colours, and the colour shown when it is none of them.
void fill_colour_box(QComboBox* box);
void select_colour(QComboBox* box, int32_t colour);
int32_t selected_colour(const QComboBox* box);

#pragma once
// The alarm editor "警报设置（统计期包含当前分析期在内）": six kinds of alarm, each with a few
// fields, turned into a caption, a condition formula and a parameter text. The dialog keeps its
// choices between uses; modifying fills it from the alarm's parameter text.
//   const auto texts = Tf_alarm_set::run({});                  // a new alarm
//   const auto texts = Tf_alarm_set::run({.param = "3@1@2@6"}); // modify
#include <optional>

#include "shell/alarm_dialogs.h"
#include "shell/alarm_editor.h"
#include "shell/ui/shared_dialog.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QWidget;

class Tf_alarm_set final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_alarm_set(QWidget* owner = nullptr);

    // Modal; the texts of the alarm(s) on OK. Every formula compiled before the dialog closes.
    static std::optional<alarm_texts> run(const alarm_edit_request& request);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend struct modal_call;
    void Button1Click();
    void combo_dm_styleChange();
    void combo_fs_styleChange();
    void combo_whz_styleChange();
    void e_fs_hmClick();
    void e_zb_yl_zClick();
    void e_zb_cs_zClick();
    void b_zb_selClick();
    void make_kind_buttons();
    QWidget* make_number_row();
    QWidget* make_tail_shape_row();
    QWidget* make_indicator_frame();
    QWidget* make_base_frame();
    QHBoxLayout* make_buttons_row();
    void start(const alarm_edit_request& request);
    alarm_texts read() const { return result_; }
    void show_fields();
    void read_fields();
    void pick_values(QLineEdit* edit);

    alarm_editor_fields fields_;
    alarm_texts result_;

    QButtonGroup* kinds_;
    QRadioButton* rb_dm;
    QRadioButton* rb_fs;
    QRadioButton* rb_whz;
    QRadioButton* rb_xt;
    QRadioButton* rb_zb;
    QRadioButton* rb_dd;
    QWidget* gb_dd;

    QComboBox* combo_dm_hm;
    QComboBox* combo_dm_style;
    QSpinBox* e_dm_qs;
    QComboBox* combo_dm_compare;
    QLabel* l_dm_cs;
    QSpinBox* e_dm_cs;
    QCheckBox* cb_dm_onlyone;

    QLineEdit* e_fs_hm;
    QComboBox* combo_fs_style;
    QSpinBox* e_fs_qs;
    QComboBox* combo_fs_compare;
    QLabel* l_fs_cs;
    QSpinBox* e_fs_cs;

    QLineEdit* e_whz_hm;
    QComboBox* combo_whz_style;
    QSpinBox* e_whz_qs;
    QComboBox* combo_whz_compare;
    QLabel* l_whz_cs;
    QSpinBox* e_whz_cs;

    QComboBox* combo_xt_w;
    QComboBox* combo_xt_xt;
    QSpinBox* e_xt_qs;

    QLineEdit* e_zb_sel;
    QPushButton* b_zb_sel;
    QButtonGroup* zb_subkinds_;
    QRadioButton* rb_zb_yl;
    QRadioButton* rb_zb_cs;
    QRadioButton* rb_zb_yc;
    QLineEdit* e_zb_yl_z;
    QSpinBox* e_zb_yl_qs;
    QLineEdit* e_zb_cs_z;
    QSpinBox* e_zb_cs_qs;
    QComboBox* combo_zb_cs_compare;
    QSpinBox* e_zb_cs_cs;
    QSpinBox* e_zb_yc_qs;

    QPlainTextEdit* m_dd_content;
    QComboBox* combo_dd_style;
    QSpinBox* e_dd_qs;
    QComboBox* combo_dd_compare;
    QSpinBox* e_dd_cs;

    QPushButton* Button1;
    QPushButton* Button2;
};

Tf_alarm_set* f_alarm_set();

#pragma once
// The scheme editor "魔力定杀方案设置": a working copy of one magic-kill scheme set, its plans as
// lines, with adding (a random formula for the formula method), modifying, moving, copying,
// deleting and clearing; the value-range dialog "取值范围" for indicator plans.
//   if (auto edited = Tf_mlszh_set::run(scheme)) keep(*edited);
#include <cstdint>
#include <optional>
#include <random>
#include <utility>

#include "prediction/predict_xml.h"
#include "shell/ui/shared_dialog.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

class Tf_mlszh_set final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_mlszh_set(QWidget* owner = nullptr);

    // Modal on a copy of the scheme; the edited copy on OK, nothing on cancel.
    static std::optional<tmlszh_fa> run(const tmlszh_fa& scheme);

    // Fills the working copy and the name.
    void start(const tmlszh_fa& scheme);
    const tmlszh_fa& work_scheme() const { return work_scheme_; }
    tmlszh_fa read() const;
    void set_random_seed(uint64_t seed) { random_.seed(seed); }

    void refresh_list();

private:
    // What the controls do, connected to them when the window is built.
    void b_addClick();
    void b_modifyClick();
    void b_deleteClick();
    void b_upClick();
    void b_downClick();
    void b_clearClick();
    void b_copyClick();
    void lb_mlszhClick();
    void Button3Click();
    void method_changed();

    uint8_t category() const;
    // The formula of the formula method checked over work_set; false when it may not be stored.
    bool formula_usable(const std::string& formula, int32_t low, int32_t high);
    void fill_display(tmlszh_fa_data& plan) const;
    std::optional<std::pair<int32_t, int32_t>> ask_range(int32_t low, int32_t high, bool may_cancel);
    int selected_row() const;

    tmlszh_fa work_scheme_;
    std::mt19937_64 random_;
    QLineEdit* e_fa_name;
    QListWidget* lb_mlszh;
    QRadioButton* rb_mls;
    QComboBox* cb_mlszh_index;
    QRadioButton* rb_gss;
    QGroupBox* gb_gss;
    QLineEdit* e_gs_caption;
    QLineEdit* e_gs_code;
    QRadioButton* rb_bdws;
    QRadioButton* rb_zbsz;
    QRadioButton* rb_dd;
    QRadioButton* rb_zbdz;
    QCheckBox* cb_show_ws;
    QComboBox* combo_show_ws;
    QComboBox* combo_justify;
};

// The range dialog "取值范围": two editable boxes (cb_qzfrom, cb_qzto).
class magic_range_dialog final : public shared_dialog {
    Q_OBJECT
public:
    explicit magic_range_dialog(QWidget* owner = nullptr);
    // The boxes show low and high.
    void show_range(int32_t low, int32_t high);
    // Whether 取消 may be pressed.
    void offer_cancel(bool on);
    // The two boxes as numbers; nothing when either holds no whole number.
    std::optional<std::pair<int32_t, int32_t>> entered_range() const;

private:
    QComboBox* cb_qzfrom;
    QComboBox* cb_qzto;
    QPushButton* b_cancel;
};

#pragma once
// "极限条件搜索" (f_searchcond): the modal window that assembles a list of indicators, searches
// conditions among them over a range of draws, checks the hits against one draw, tidies them,
// opens one in the analysis window and exports them to the combination window's condition lists.
// Created once and reused: both lists and every setting keep their state between shows; only
// the issue selectors are filled again at each show. The logic: prediction/limit_condition_search.h.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "prediction/limit_condition_search.h"
#include "shell/ui/shared_dialog.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QRadioButton;
class QSpinBox;
struct condition_search_request;

class Tf_searchcond final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_searchcond(QWidget* owner = nullptr);
    // The menu's request: the window, modally.
    static void run(const condition_search_request&);

    // The input lines and the hits (line i of m_fitcond shows hit i + 1).
    std::vector<std::string> input_lines() const;
    const std::vector<tselfzbnode>& hits() const { return hits_; }
    std::vector<std::string> hit_lines() const;
    // The search parameters as the controls stand; a divisor that is no number gives nothing.
    std::optional<limit_search_params> params() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // What the window's show and its controls do.
    void FormShow();
    void b_syszbClick();
    void b_zbpsClick();
    void b_loadClick();
    void b_saveClick();
    void b_checkClick();
    void b_fitcond_zbpxClick();
    void b_yhzlClick();
    void b_fitcond_clearClick();
    void b_searchClick();
    void b_gencondClick();
    void b_hitoryClick();
    void Button1Click();  // 全选
    void Button2Click();  // 默认
    void rb_allqsClick();
    void rb_nearqsClick();
    void range_chosen_by_hand();

    // The panels, left to right: the input list, the features, the theories, the range, the
    // action buttons, the hits.
    QGroupBox* make_input_panel();
    QGroupBox* make_features_panel();
    QGroupBox* make_theories_panel();
    QGroupBox* make_range_panel();
    QHBoxLayout* make_actions_row();
    QGroupBox* make_hits_panel();
    // params(), or none after the message why the divisor, a length or the range will not do.
    std::optional<limit_search_params> params_or_say() const;
    void set_hits(std::vector<tselfzbnode> hits, const std::vector<std::string>& lines);
    void append_input(const std::vector<std::string>& lines);
    void update_hints();

    std::vector<tselfzbnode> hits_;
    QPlainTextEdit* m_searchcond;
    QListWidget* m_fitcond;
    std::array<QCheckBox*, limit_feature_count> cb_tx{};
    QComboBox* combo_tx_ys;
    QCheckBox* cb_ll_xl;
    QComboBox* combo_ll_xl_from;
    QComboBox* combo_ll_xl_to;
    QCheckBox* cb_ll_yclimit;
    QCheckBox* cb_rc;
    QCheckBox* cb_zrc;
    QComboBox* combo_rcnumfrom;
    QComboBox* combo_rcnumto;
    QCheckBox* cb_ll_jdjx;
    QRadioButton* rb_allqs;
    QRadioButton* rb_nearqs;
    QRadioButton* rb_selfqs;
    QSpinBox* e_nearqs;
    QComboBox* cb_startfrom;
    QComboBox* cb_to;
    QProgressBar* pb1;
    // The range last chosen by hand, put back when the window shows again with 自定义区域.
    int32_t custom_from_issue = 0;
    int32_t custom_to_issue = 0;
};

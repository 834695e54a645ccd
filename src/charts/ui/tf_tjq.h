#pragma once
// The page "统计区" (f_tjq): over the newest N draws or a custom range of issues, how often each
// main number appeared and how long it has been absent, as two bar sets of one chart. The two
// itemised tabs and the cold/warm/hot controls are kept hidden, as they always were.
#include <QWidget>
#include <array>
#include <optional>

#include "charts/number_statistics.h"
#include "shell/page_broadcaster.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTabWidget;
class tally_chart_view;

class Tf_tjq final : public QWidget, public message_receiver {
    Q_OBJECT
public:
    explicit Tf_tjq(QWidget* owner = nullptr);

    void handle_message(int message) override;
    int chart_runs() const { return runs_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // What the controls do, connected to them when the window is built.
    // "开始统计": the bar chart while its tab is active (the itemised tabs are never shown).
    void b_kstjClick();

    QGroupBox* make_range_box();
    QWidget* make_chart_tab();
    void add_itemised_tabs();
    void connect_controls();
    void wm_draws_changed();
    void wm_lottery_changed();
    void bar_chart();
    // The itemised statistics of the hidden tabs: only the remainders of the extra numbers.
    void itemised_statistics();
    void show_cold_warm_hot();
    // The range of the controls; none (said when tell) for a "近" text that is not a number.
    std::optional<statistics_range> chosen_range(bool tell);
    void show_custom_count();
    void rb_fxtj_nearqsClick();
    void rb_fxtj_selfClick();
    void combo_fxtj_nearqsChange();
    void sb_fxtjChange(int position);

    QRadioButton* rb_fxtj_nearqs;
    QComboBox* combo_fxtj_nearqs;
    QScrollBar* sb_fxtj;
    QRadioButton* rb_fxtj_self;
    QComboBox* cb_fxtj_from;
    QComboBox* cb_fxtj_to;
    QLabel* l_tjq;
    QPushButton* b_kstj;
    QTabWidget* pc_tjq;
    tally_chart_view* chart_hmtj;
    QCheckBox* cb_appcs;
    QCheckBox* cb_conccs;
    QRadioButton* rb_ahm;
    QRadioButton* rb_aappcs;
    QRadioButton* rb_aconccs;
    QCheckBox* cb_hmtj_3d;
    QRadioButton* rb_hmtj_xscs;
    QRadioButton* rb_hmtj_xsbfb;
    // Hidden: the zone choice, the cold/warm/hot buttons and the group boxes of the itemised tabs.
    QRadioButton* rb_hhtj_main;
    QRadioButton* rb_hhtj_extra;
    QPushButton* b_lwr_main;
    QPushButton* b_lwr_extra;
    QGroupBox* gb_fxtj1;
    QGroupBox* gb_fxtj2;
    QGroupBox* gb_fxtj_extra;
    std::array<QLabel*, 12> remainder_labels_{};
    QLabel* l_lwr_main;   // the cold, warm and hot numbers of both zones
    QLabel* l_lwr_extra;  // by 3 (0..2), by 4 (0..3), by 5 (0..4)
    int runs_ = 0;
};

/*
 * Shows appearance and absence counts of the main numbers as a bar chart over a chosen range of
 * draws. The range is either a recent count, held by an editable combo box and a scroll bar that
 * follow each other, or a pair of issues picked by hand. Almost every control leads to
 * b_kstjClick(), which picks the statistics for the current tab; both of these get their range
 * from chosen_range(). Programmatic changes to the controls are made under signal blockers, or
 * without signals that are listened to, so that one action leads to one calculation. Messages
 * refresh the lists and captions, and showing the window recalculates.
 */
#include "charts/ui/tf_tjq.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>
#include <exception>

#include "charts/moredb_state.h"
#include "charts/number_statistics.h"
#include "charts/pair_cooccurrence.h"
#include "charts/ui/tally_chart_view.h"
#include "platform/messages.h"
#include "platform/ui/named_widgets.h"
#include "platform/ui/qt_text.h"
#include "shell/messages_ids.h"
#include "store/draw_tables.h"
#include "store/indicators/cold_hot.h"
#include "store/lottery_types.h"

namespace {

constexpr const char* tjq_not_a_number = "请输入数字。";

}  // namespace

// The order matters: the chart tab must be added first to get index 0, and the signals are
// connected only once all controls exist and have their initial values, so construction starts no
// calculation. wm_lottery_changed() comes last because it writes to widgets made by the earlier
// steps. The issue lists stay empty until a draws message arrives.
Tf_tjq::Tf_tjq(QWidget* owner) : QWidget(owner) {
    setObjectName("f_tjq");
    setWindowTitle(QStringLiteral("统计区"));
    QGroupBox* range = make_range_box();
    pc_tjq = named(new QTabWidget(this), "pc_tjq");
    pc_tjq->addTab(make_chart_tab(), QStringLiteral("号码统计柱状图"));
    add_itemised_tabs();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(range);
    layout->addWidget(pc_tjq, 1);
    connect_controls();
    wm_lottery_changed();
}

// The range row: "近" n draws with its scroll bar, or 自定义 from .. to, and "开始统计".
QGroupBox* Tf_tjq::make_range_box() {
    auto* range = new QGroupBox(this);
    range->setObjectName("gb_fxtj_range");
    auto* range_row = new QHBoxLayout(range);
    rb_fxtj_nearqs = named(new QRadioButton(QStringLiteral("近"), range), "rb_fxtj_nearqs");
    rb_fxtj_nearqs->setChecked(true);
    combo_fxtj_nearqs = named(new QComboBox(range), "combo_fxtj_nearqs");
    // The box is editable, so its text can be anything; it is always read through the parsing
    // functions and never by item index.
    combo_fxtj_nearqs->setEditable(true);
    combo_fxtj_nearqs->addItems({"5", "10", "15", "20", "25", "30", "40", "50", "60", "70", "80", "90", "100", "150",
                                 "200", "250", "300", QStringLiteral("所有")});
    combo_fxtj_nearqs->setCurrentText("100");
    combo_fxtj_nearqs->setMinimumContentsLength(5);
    sb_fxtj = named(new QScrollBar(Qt::Horizontal, range), "sb_fxtj");
    // A placeholder range until wm_draws_changed() sets the maximum from the number of draws.
    sb_fxtj->setRange(1, 1);
    sb_fxtj->setPageStep(10);
    sb_fxtj->setMinimumWidth(160);
    rb_fxtj_self = named(new QRadioButton(QStringLiteral("自定义"), range), "rb_fxtj_self");
    cb_fxtj_from = named(new QComboBox(range), "cb_fxtj_from");
    cb_fxtj_to = named(new QComboBox(range), "cb_fxtj_to");
    // Matches the recent-count button checked above. From here on the two click handlers keep the
    // enabled controls in step with the chosen mode.
    cb_fxtj_from->setEnabled(false);
    cb_fxtj_to->setEnabled(false);
    cb_fxtj_from->setMinimumContentsLength(8);
    cb_fxtj_to->setMinimumContentsLength(8);
    l_tjq = named(new QLabel(range), "l_tjq");
    l_tjq->setMinimumWidth(80);
    b_kstj = named(new QPushButton(QStringLiteral("开始统计"), range), "b_kstj");
    range_row->addWidget(rb_fxtj_nearqs);
    range_row->addWidget(combo_fxtj_nearqs);
    range_row->addWidget(caption_label("期统计", range));
    range_row->addWidget(sb_fxtj);
    range_row->addSpacing(16);
    range_row->addWidget(rb_fxtj_self);
    range_row->addWidget(cb_fxtj_from);
    range_row->addWidget(caption_label("<=统计区域<=", range));
    range_row->addWidget(cb_fxtj_to);
    range_row->addWidget(l_tjq);
    range_row->addStretch(1);
    range_row->addWidget(b_kstj);
    return range;
}

// The bar chart tab: the chart over its row of display options.
QWidget* Tf_tjq::make_chart_tab() {
    auto* ts_jzd = named(new QWidget, "ts_jzd");
    auto* chart_layout = new QVBoxLayout(ts_jzd);
    chart_hmtj = named(new tally_chart_view(ts_jzd), "chart_hmtj");
    chart_layout->addWidget(chart_hmtj, 1);
    auto* options = new QHBoxLayout;
    cb_appcs = named(new QCheckBox(QStringLiteral("出现次数"), ts_jzd), "cb_appcs");
    cb_conccs = named(new QCheckBox(QStringLiteral("遗漏次数"), ts_jzd), "cb_conccs");
    cb_appcs->setChecked(true);
    cb_conccs->setChecked(true);
    // Qt makes radio buttons exclusive among those with the same parent. The order buttons and the
    // label buttons therefore each get a container of their own; directly on the tab, choosing a
    // label style would clear the chosen order.
    auto* order_box = new QWidget(ts_jzd);
    auto* order_row = new QHBoxLayout(order_box);
    order_row->setContentsMargins(0, 0, 0, 0);
    rb_ahm = named(new QRadioButton(QStringLiteral("按号码显示"), order_box), "rb_ahm");
    rb_aappcs = named(new QRadioButton(QStringLiteral("按出现次数顺序"), order_box), "rb_aappcs");
    rb_aconccs = named(new QRadioButton(QStringLiteral("按遗漏次数顺序"), order_box), "rb_aconccs");
    rb_ahm->setChecked(true);
    // The zone choice stays hidden: the chart always shows the main numbers.
    rb_hhtj_main = named(new QRadioButton(order_box), "rb_hhtj_main");
    rb_hhtj_extra = named(new QRadioButton(order_box), "rb_hhtj_extra");
    rb_hhtj_main->hide();
    rb_hhtj_extra->hide();
    for (QRadioButton* b : {rb_ahm, rb_aappcs, rb_aconccs}) order_row->addWidget(b);
    cb_hmtj_3d = named(new QCheckBox(QStringLiteral("三维图"), ts_jzd), "cb_hmtj_3d");
    cb_hmtj_3d->setChecked(true);
    auto* label_box = new QWidget(ts_jzd);
    auto* label_row = new QHBoxLayout(label_box);
    label_row->setContentsMargins(0, 0, 0, 0);
    rb_hmtj_xscs = named(new QRadioButton(QStringLiteral("显示次数"), label_box), "rb_hmtj_xscs");
    rb_hmtj_xsbfb = named(new QRadioButton(QStringLiteral("显示百分比例"), label_box), "rb_hmtj_xsbfb");
    rb_hmtj_xscs->setChecked(true);
    label_row->addWidget(rb_hmtj_xscs);
    label_row->addWidget(rb_hmtj_xsbfb);
    b_lwr_main = named(new QPushButton(ts_jzd), "b_lwr_main");
    b_lwr_extra = named(new QPushButton(ts_jzd), "b_lwr_extra");
    l_lwr_main = named(new QLabel(ts_jzd), "l_lwr_main");
    l_lwr_extra = named(new QLabel(ts_jzd), "l_lwr_extra");
    // These four stay hidden but are still written to: wm_lottery_changed() sets the button
    // captions and show_cold_warm_hot() the label texts, so they must exist.
    for (QWidget* hidden : std::initializer_list<QWidget*>{b_lwr_main, b_lwr_extra, l_lwr_main, l_lwr_extra})
        hidden->hide();
    options->addWidget(cb_appcs);
    options->addWidget(cb_conccs);
    options->addSpacing(24);
    options->addWidget(order_box);
    options->addSpacing(24);
    options->addWidget(cb_hmtj_3d);
    options->addSpacing(24);
    options->addWidget(label_box);
    options->addStretch(1);
    chart_layout->addLayout(options);
    return ts_jzd;
}

void Tf_tjq::add_itemised_tabs() {
    // The itemised tabs were never shown; they keep their group boxes for the zone captions.
    auto* ts_fxtj1 = named(new QWidget, "ts_fxtj1");
    auto* ts_fxtj2 = named(new QWidget, "ts_fxtj2");
    auto* first_layout = new QHBoxLayout(ts_fxtj1);
    gb_fxtj1 = named(new QGroupBox(ts_fxtj1), "gb_fxtj1");
    gb_fxtj_extra = named(new QGroupBox(ts_fxtj1), "gb_fxtj_extra");
    first_layout->addWidget(gb_fxtj1);
    first_layout->addWidget(gb_fxtj_extra);
    auto* remainder_layout = new QVBoxLayout(gb_fxtj_extra);
    // itemised_statistics() fills these labels by position: three for divisor 3, four for divisor
    // 4 and five for divisor 5. The array must hold at least those twelve.
    for (QLabel*& label : remainder_labels_) {
        label = new QLabel(gb_fxtj_extra);
        remainder_layout->addWidget(label);
    }
    auto* second_layout = new QHBoxLayout(ts_fxtj2);
    gb_fxtj2 = named(new QGroupBox(ts_fxtj2), "gb_fxtj2");
    second_layout->addWidget(gb_fxtj2);
    pc_tjq->addTab(ts_fxtj1, QStringLiteral("分项统计一"));
    pc_tjq->addTab(ts_fxtj2, QStringLiteral("分项统计二"));
    // Indexes 1 and 2 are right only because the constructor adds the chart tab before calling
    // this method.
    pc_tjq->setTabVisible(1, false);
    pc_tjq->setTabVisible(2, false);
    pc_tjq->setCurrentIndex(0);
}

// The kind of signal matters here. clicked and activated come only from the user, while
// currentIndexChanged and valueChanged also fire when code sets a value, which is why the methods
// that fill those controls block signals first.
void Tf_tjq::connect_controls() {
    connect(b_kstj, &QPushButton::clicked, this, &Tf_tjq::b_kstjClick);
    connect(pc_tjq, &QTabWidget::currentChanged, this, &Tf_tjq::b_kstjClick);
    connect(rb_fxtj_nearqs, &QRadioButton::clicked, this, &Tf_tjq::rb_fxtj_nearqsClick);
    connect(rb_fxtj_self, &QRadioButton::clicked, this, &Tf_tjq::rb_fxtj_selfClick);
    // Choosing either end updates the count label before the statistics run; both read the two
    // boxes afresh.
    for (QComboBox* c : {cb_fxtj_from, cb_fxtj_to})
        connect(c, &QComboBox::currentIndexChanged, this, [this] {
            show_custom_count();
            b_kstjClick();
        });
    connect(combo_fxtj_nearqs, &QComboBox::activated, this, &Tf_tjq::combo_fxtj_nearqsChange);
    // Typed text is taken over on Enter or when the field loses focus, not at each keystroke, so a
    // half-typed number raises no message.
    connect(combo_fxtj_nearqs->lineEdit(), &QLineEdit::editingFinished, this, &Tf_tjq::combo_fxtj_nearqsChange);
    connect(sb_fxtj, &QScrollBar::valueChanged, this, &Tf_tjq::sb_fxtjChange);
    // These controls change only the chart, so they call bar_chart() directly instead of going
    // through the tab choice in b_kstjClick().
    for (QAbstractButton* b :
         std::initializer_list<QAbstractButton*>{rb_ahm, rb_aappcs, rb_aconccs, rb_hhtj_main, rb_hhtj_extra, cb_appcs,
                                                 cb_conccs, cb_hmtj_3d, rb_hmtj_xscs, rb_hmtj_xsbfb})
        connect(b, &QAbstractButton::clicked, this, &Tf_tjq::bar_chart);
}

void Tf_tjq::handle_message(int message) {
    if (message == msg_draws_changed)
        wm_draws_changed();
    else if (message == msg_lottery_changed)
        wm_lottery_changed();
}

// Recalculates at every showing, which also catches up on draws messages that came while the
// window was hidden.
void Tf_tjq::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    b_kstjClick();
}

// Relies on the chart being tab 0. The itemised branch runs only if one of the other two tabs
// becomes current.
void Tf_tjq::b_kstjClick() {
    if (pc_tjq->currentIndex() == 0)
        bar_chart();
    else
        itemised_statistics();
}

void Tf_tjq::wm_draws_changed() {
    const int32_t count = work_set.record_count();
    {
        // Clearing, filling and selecting would each emit currentIndexChanged and run the
        // statistics on half-filled lists. The blockers end with this scope, before the single
        // recalculation at the end of the method.
        const QSignalBlocker block_from(cb_fxtj_from);
        const QSignalBlocker block_to(cb_fxtj_to);
        cb_fxtj_from->clear();
        cb_fxtj_to->clear();
        QStringList issues;
        for (const std::string& issue : issue_texts(work_set)) issues << q(issue);
        cb_fxtj_from->addItems(issues);
        cb_fxtj_to->addItems(issues);
        // An earlier choice of issues is not kept: the start goes to the default item and the end
        // to the last one. With 120 issues the end index is 119; with none, both boxes get -1,
        // meaning no selection.
        cb_fxtj_from->setCurrentIndex(issues.isEmpty() ? -1 : default_from_item(static_cast<int32_t>(issues.size())));
        cb_fxtj_to->setCurrentIndex(static_cast<int>(issues.size()) - 1);
    }
    {
        const QSignalBlocker block(sb_fxtj);
        // At least 1, so that the range stays valid without draws. The maximum is set before the
        // value because setValue() clamps to the current range.
        sb_fxtj->setMaximum(std::max(count, 1));
        const auto n = parse_recent_window(combo_fxtj_nearqs->currentText().toStdString(), count);
        // If the text cannot be read as a count, no new position is set, and no message appears
        // since the user did nothing here.
        if (n) sb_fxtj->setValue(*n);
    }
    if (rb_fxtj_self->isChecked()) show_custom_count();
    // A hidden window skips the work, as showEvent() recalculates anyway.
    if (isVisible()) b_kstjClick();
}

// Only captions change here. The numbers are not recalculated, and the issue lists wait for the
// draws message.
void Tf_tjq::wm_lottery_changed() {
    const tcpstyle& type = lottery_types[cur_lottery_type];
    b_lwr_main->setText(q(type.main_label + "冷温热设置"));
    b_lwr_extra->setText(q(type.extra_label + "冷温热设置"));
    rb_hhtj_main->setText(q(type.main_label + "统计"));
    rb_hhtj_extra->setText(q(type.extra_label + "统计"));
    gb_fxtj1->setTitle(q(type.main_label + "分项统计"));
    gb_fxtj2->setTitle(q(type.main_label + "分项统计"));
    gb_fxtj_extra->setTitle(q(type.extra_label + "分项统计"));
}

void Tf_tjq::show_custom_count() {
    const auto range = custom_statistics_range(work_set, cb_fxtj_from->currentText().toStdString(),
                                               cb_fxtj_to->currentText().toStdString());
    // An invalid pair of issues blanks the label instead of raising a message.
    l_tjq->setText(range ? q(custom_range_text(*range)) : QString());
}

// The button is already checked when clicked arrives, so chosen_range() sees the new mode. The
// count label belongs to the custom range and is cleared.
void Tf_tjq::rb_fxtj_nearqsClick() {
    combo_fxtj_nearqs->setEnabled(true);
    sb_fxtj->setEnabled(true);
    cb_fxtj_from->setEnabled(false);
    cb_fxtj_to->setEnabled(false);
    l_tjq->clear();
    b_kstjClick();
}

// The counterpart of rb_fxtj_nearqsClick(): the enabled controls are swapped, and the count label
// is filled from the issues currently selected.
void Tf_tjq::rb_fxtj_selfClick() {
    cb_fxtj_from->setEnabled(true);
    cb_fxtj_to->setEnabled(true);
    combo_fxtj_nearqs->setEnabled(false);
    sb_fxtj->setEnabled(false);
    show_custom_count();
    b_kstjClick();
}

void Tf_tjq::combo_fxtj_nearqsChange() {
    const auto n = parse_recent_window(combo_fxtj_nearqs->currentText().toStdString(), work_set.record_count());
    // On unreadable text the scroll bar and the chart keep their last state; the text itself is
    // left for the user to correct.
    if (!n) {
        show_message(tjq_not_a_number);
        return;
    }
    {
        // Without the blocker, a moved scroll bar would call sb_fxtjChange(), which would write
        // digits over the chosen text, even over a word such as 所有, and run the statistics a
        // second time.
        const QSignalBlocker block(sb_fxtj);
        sb_fxtj->setValue(*n);
    }
    b_kstjClick();
}

void Tf_tjq::sb_fxtjChange(int position) {
    // Setting the text from code emits neither activated nor editingFinished, so the combo box
    // does not call back and no blocker is needed.
    combo_fxtj_nearqs->setCurrentText(QString::number(position));
    b_kstjClick();
}

// The result is empty only when the recent count cannot be read; tell decides whether the user
// hears of it. An invalid custom pair gives a default statistics_range instead, so callers carry
// on with that and show no message.
std::optional<statistics_range> Tf_tjq::chosen_range(bool tell) {
    if (rb_fxtj_self->isChecked())
        return custom_statistics_range(work_set, cb_fxtj_from->currentText().toStdString(),
                                       cb_fxtj_to->currentText().toStdString())
            .value_or(statistics_range{});
    const auto range = recent_statistics_range(combo_fxtj_nearqs->currentText().toStdString(), work_set.record_count());
    if (!range && tell) show_message(tjq_not_a_number);
    return range;
}

void Tf_tjq::itemised_statistics() {
    const auto range = chosen_range(true);
    if (!range) return;
    const extra_remainders r = count_extra_remainders(work_set, *range, work_main_count, work_extra_count);
    const auto line = [&r](int32_t divisor, int32_t remainder, int32_t count) {
        // The share is taken of all extra numbers counted in the range, and is 0 when there are
        // none, which avoids a division by zero. For example, 50 of 200 numbers with remainder 1
        // for divisor 3 give "除3余1:50 (25.0%)".
        const double share = r.numbers > 0 ? 100.0 * count / r.numbers : 0.0;
        return QStringLiteral("除%1余%2:%3 (%4%)").arg(divisor).arg(remainder).arg(count).arg(share, 0, 'f', 1);
    };
    // i runs on through the three loops: labels 0 to 2 show divisor 3, labels 3 to 6 divisor 4,
    // and labels 7 to 11 divisor 5.
    std::size_t i = 0;
    for (int32_t k = 0; k < 3; ++k) remainder_labels_[i++]->setText(line(3, k, r.by3[static_cast<std::size_t>(k)]));
    for (int32_t k = 0; k < 4; ++k) remainder_labels_[i++]->setText(line(4, k, r.by4[static_cast<std::size_t>(k)]));
    for (int32_t k = 0; k < 5; ++k) remainder_labels_[i++]->setText(line(5, k, r.by5[static_cast<std::size_t>(k)]));
}

void Tf_tjq::show_cold_warm_hot() {
    // Without draws there is no field to classify by; the labels keep their previous text.
    if (work_set.record_count() == 0) return;
    // Must come before the lwr_ lists are read below, since this method formats them as it finds
    // them.
    classify_lwr(work_set.get_field(0));
    const auto numbers = [](const tseqlist& list) {
        std::string text;
        // tseqlist is read from 1 up to and including count(), unlike the zero-based containers
        // elsewhere in this class.
        for (int32_t i = 1; i <= list.count(); ++i) text += format_ball_number(list.get(i)) + "  ";
        return text;
    };
    const auto line = [&numbers](const std::string& label, const tseqlist& cold, const tseqlist& warm,
                                 const tseqlist& hot) {
        return q(label + "冷号:" + numbers(cold) + ";  " + label + "温号:" + numbers(warm) + ";  " + label +
                 "热号:" + numbers(hot));
    };
    const tcpstyle& type = lottery_types[cur_lottery_type];
    l_lwr_main->setText(line(type.main_label, lwr_main_cold, lwr_main_warm, lwr_main_hot));
    l_lwr_extra->setText(line(type.extra_label, lwr_extra_cold, lwr_extra_warm, lwr_extra_hot));
}

void Tf_tjq::bar_chart() {
    // Counted before anything can fail, so runs that end in a message are included.
    ++runs_;
    const auto range = chosen_range(true);
    if (!range) return;
    std::vector<number_tally> tallies;
    // A failure in the classification or the tally shows its text and leaves the previous chart in
    // place, since show_bars() is reached only at the very end.
    try {
        show_cold_warm_hot();
        tallies = tally_main_numbers(work_set, *range);
    } catch (const std::exception& e) {
        show_message(e.what());
        return;
    }
    // Number order is the fallback when neither of the two count orders is checked.
    const tally_order order = rb_aappcs->isChecked()    ? tally_order::by_appearances
                              : rb_aconccs->isChecked() ? tally_order::by_absence
                                                        : tally_order::by_number;
    const std::vector<number_tally> shown = ordered_tallies(tallies, order);
    const bool lotto = lottery_types[cur_lottery_type].lotto_style == 1;
    const bool percent = rb_hmtj_xsbfb->isChecked();
    // Each series has its own total, so appearances and absences are two separate sets of
    // percentages. A number with 30 appearances out of 600 is labelled from the pair 30 and 600,
    // whatever its absence.
    int64_t appearances_total = 0;
    int64_t absence_total = 0;
    for (const number_tally& t : shown) {
        appearances_total += t.appearances;
        absence_total += t.absence;
    }
    QStringList categories;
    tally_bar_set appear{QStringLiteral("出现次数"), QColor(255, 0, 0), {}, {}};
    tally_bar_set absent{QStringLiteral("遗漏次数"), QColor(0, 160, 0), {}, {}};
    for (const number_tally& t : shown) {
        categories << q(tally_label(t.number, lotto));
        // The heights are the plain counts in both label modes; switching to percentages changes
        // only the text at the bars. Categories, heights and labels are filled in the same pass,
        // so that equal positions belong to the same number.
        appear.heights.push_back(t.appearances);
        absent.heights.push_back(t.absence);
        appear.labels << (percent ? q(tally_percent(t.appearances, appearances_total))
                                  : QString::number(t.appearances));
        absent.labels << (percent ? q(tally_percent(t.absence, absence_total)) : QString::number(t.absence));
    }
    // With both boxes unchecked the list stays empty and is passed on like that, so the chart is
    // still updated.
    std::vector<tally_bar_set> sets;
    if (cb_appcs->isChecked()) sets.push_back(appear);
    if (cb_conccs->isChecked()) sets.push_back(absent);
    chart_hmtj->show_bars(categories, sets, cb_hmtj_3d->isChecked());
}

/*
 * Builds the two extension tabs, in which a radio button picks one kind of indicator and the
 * controls beside it give its parameters. A change to a control or a newly checked radio button
 * leads to fill_chart(), and build_formula() gathers all inputs through params() and passes them
 * to the formula builder. The first tab reads its inputs by widget name, the second through member
 * pointers. In the second tab the pickers and the partition editor write their results into
 * read-only edits, whose text then serves as the parameter. Initial radio choices are made with
 * signals blocked, so that no chart is filled from a half-built tab.
 */
#include "trend/ui/extension_tabs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <QSpinBox>
#include <chrono>

#include "platform/app_dir.h"
#include "platform/ui/named_widgets.h"
#include "platform/messages.h"
#include "shell/ui/tf_selectwh.h"
#include "shell/ui/tf_zbchoose.h"
#include "store/formula_text.h"
#include "store/lottery_types.h"
#include "trend/ui/edit_click_filter.h"
#include "trend/ui/vertical_chart_dialogs.h"

namespace {

// Takes the value before the minimum, the reverse of the order in spin_box(). The upper limit is
// 100 for every caller.
QSpinBox* extension_spin(QWidget* parent, const char* name, int value, int minimum) {
    QSpinBox* s = spin_box(parent, name, minimum, 100, value);
    s->setMinimumWidth(56);
    return s;
}

QComboBox* extension_combo(QWidget* parent, const char* name, const QStringList& items, bool editable) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->addItems(items);
    c->setEditable(editable);
    return c;
}

// One logical column takes two grid columns, the radio button and then its controls: column 1 uses
// grid columns 2 and 3. The grid owns the returned layout, and the caller only fills it.
QHBoxLayout* extension_row(QGridLayout* grid, int row, int column, QRadioButton* radio) {
    grid->addWidget(radio, row, column * 2);
    auto* h = new QHBoxLayout;
    h->setSpacing(3);
    grid->addLayout(h, row, column * 2 + 1);
    return h;
}

QLabel* extension_label(QWidget* parent, const char* text) { return new QLabel(text, parent); }

// The order matters as well as the wording: the first tab passes on the text, the second the
// index, 0 for the count and 1 for the sum.
const QStringList count_or_sum{"求奖号个数", "求奖号和值"};

// The choices' grid of a tab's group box.
QGridLayout* extension_grid(QWidget* group) {
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setVerticalSpacing(2);
    return grid;
}

// A choice of the chart to draw: choosing it draws the chart again.
QRadioButton* redraw_radio(QWidget* group, const char* name, const char* caption, std::function<void()> redraw) {
    auto* r = new QRadioButton(caption, group);
    r->setObjectName(name);
    // A switch makes two buttons emit toggled, one going off and one going on; testing the state
    // gives one redraw instead of two.
    QObject::connect(r, &QRadioButton::toggled, group, [redraw = std::move(redraw)](bool on) {
        if (on) redraw();
    });
    return r;
}

}  // namespace

// ---- 扩展系列一 ----

QSpinBox* ts_extend::number(const char* name, int value, int minimum) {
    QSpinBox* s = extension_spin(group_, name, value, minimum);
    // The name is the key by which params() finds the box again, so both places must spell it
    // alike. The handler is connected after the starting value is set, so construction fills no
    // chart.
    edits_[name] = s;
    connect(s, &QSpinBox::valueChanged, this, [this] { fill_chart(); });
    return s;
}

QComboBox* ts_extend::style_combo(const char* name) {
    // The combo is editable, and currentTextChanged reports typed text as well as a picked item.
    QComboBox* c = extension_combo(group_, name, count_or_sum, true);
    edits_[name] = c;
    connect(c, &QComboBox::currentTextChanged, this, [this] { fill_chart(); });
    return c;
}

ts_extend::ts_extend(QWidget* parent) : series_chart_tab("extend", "扩展指标：", QColor(255, 176, 216), false, parent) {
    QGridLayout* grid = extension_grid(group_);
    // Files the button under its kind for params() and returns it, so that a row can be created in
    // one expression.
    const auto add_radio = [&](extend_kind kind, const char* name, const char* caption) {
        return radios_[kind] = redraw_radio(group_, name, caption, [this] { fill_chart(); });
    };
    QHBoxLayout* h = extension_row(grid, 0, 0, add_radio(extend_kind::fq, "rb_c_fq", "分区相关："));
    h->addWidget(style_combo("cb_c_fq_style"));
    h->addWidget(extension_label(group_, "分区数"));
    // The defaults ask for the first of 4 zones, and both numbers start at 1 because neither zero
    // zones nor a zone 0 makes sense.
    h->addWidget(number("cb_c_fq_1", 4, 1));
    h->addWidget(extension_label(group_, "第"));
    h->addWidget(number("cb_c_fq_2", 1, 1));
    h->addWidget(extension_label(group_, "分区"));
    h = extension_row(grid, 1, 0, add_radio(extend_kind::ys, "rb_c_ys", "余数相关："));
    h->addWidget(style_combo("cb_c_ys_style"));
    h->addWidget(extension_label(group_, "除"));
    // The divisor starts at 1, which keeps zero out; the remainder may be 0.
    h->addWidget(number("cb_c_ys_1", 6, 1));
    h->addWidget(extension_label(group_, "余"));
    h->addWidget(number("cb_c_ys_2", 0, 0));
    h = extension_row(grid, 2, 0, add_radio(extend_kind::ylz, "rb_c_ylz", "遗漏值相关："));
    // Here the style carries the suffix 3 and the bounds 1 and 2; params() maps them by these
    // names, not by their place in the row. The gqch row below does the same.
    h->addWidget(style_combo("cb_c_ylz_3"));
    h->addWidget(number("cb_c_ylz_1", 1, 0));
    h->addWidget(extension_label(group_, "<=遗漏值<="));
    h->addWidget(number("cb_c_ylz_2", 1, 0));
    h = extension_row(grid, 3, 0, add_radio(extend_kind::gqch, "rb_c_gqch", "隔期出号相关："));
    h->addWidget(style_combo("cb_c_gqch_3"));
    h->addWidget(number("cb_c_gqch_1", 1, 0));
    h->addWidget(extension_label(group_, "<=所隔期数<="));
    h->addWidget(number("cb_c_gqch_2", 1, 0));
    h = extension_row(grid, 4, 0, add_radio(extend_kind::lwr, "rb_c_lwr", "次数相关："));
    h->addWidget(extension_label(group_, "期数"));
    // This row has no style combo: the first box is the number of draws, the next two the lower
    // and upper bound of the occurrences, by default 0 to 2 within 5 draws.
    h->addWidget(number("cb_c_lwr_1", 5, 0));
    h->addWidget(number("cb_c_lwr_2", 0, 0));
    h->addWidget(extension_label(group_, "<=出现次数<="));
    h->addWidget(number("cb_c_lwr_3", 2, 0));
    h = extension_row(grid, 0, 1, add_radio(extend_kind::same, "rb_c_same", "类似性相关："));
    h->addWidget(extension_label(group_, "期数"));
    h->addWidget(number("cb_c_same_1", 10, 1));
    h->addWidget(extension_label(group_, "相同个数"));
    h->addWidget(number("cb_c_same_2", 2, 0));
    h = extension_row(grid, 1, 1, add_radio(extend_kind::cz, "rb_c_cz", "差值相关："));
    h->addWidget(number("cb_c_cz", 2, 0));
    h = extension_row(grid, 2, 1, add_radio(extend_kind::hz, "rb_c_hz", "和值相关："));
    h->addWidget(number("cb_c_hz", 9, 0));
    h = extension_row(grid, 3, 1, add_radio(extend_kind::xw_cz, "rb_c_xw_cz", "与上期差值相关："));
    h->addWidget(number("cb_c_xw_cz", 2, 0));
    h = extension_row(grid, 4, 1, add_radio(extend_kind::xw_hz, "rb_c_xw_hz", "与上期和值相关："));
    h->addWidget(number("cb_c_xw_hz", 9, 0));
    {
        // The button is already connected, so checking it unblocked would call fill_chart() before
        // the tool buttons exist.
        const QSignalBlocker block(radios_[extend_kind::fq]);
        radios_[extend_kind::fq]->setChecked(true);
    }
    auto* tools = new QHBoxLayout;
    add_tool_buttons(tools, true);
    tools->addStretch();
    grid->addLayout(tools, 5, 0, 1, 4);
    // Grid columns 1 and 3 hold the control rows, and a stretch at the end of each keeps its
    // controls packed to the left. All ten cells are filled above, so the item is used without a
    // null test; removing a row means adjusting these loops.
    for (int r = 0; r < 5; ++r)
        for (int c = 1; c < 4; c += 2)
            if (auto* row = qobject_cast<QHBoxLayout*>(grid->itemAtPosition(r, c)->layout())) row->addStretch();
    // Column 4 is empty and takes up the spare width.
    grid->setColumnStretch(4, 1);
}

extend_params ts_extend::params() const {
    extend_params p;
    // Stays none when no radio button is checked. The texts of all rows are copied below whatever
    // the kind, so the formula builder must go by the kind.
    p.kind = extend_kind::none;
    // The first checked radio in the order of the formula table decides.
    for (const extend_kind k :
         {extend_kind::lwr, extend_kind::same, extend_kind::ylz, extend_kind::gqch, extend_kind::fq, extend_kind::ys,
          extend_kind::cz, extend_kind::hz, extend_kind::xw_cz, extend_kind::xw_hz})
        if (radios_.at(k)->isChecked()) {
            p.kind = k;
            break;
        }
    // number() and style_combo() register just these two widget types, so what is not a spin box
    // is a combo box. A third type would need its own branch, or the second cast would give null.
    const auto text = [this](const char* name) {
        QWidget* w = edits_.at(name);
        if (auto* s = qobject_cast<QSpinBox*>(w)) return s->text().toStdString();
        return qobject_cast<QComboBox*>(w)->currentText().toStdString();
    };
    p.fq_style = text("cb_c_fq_style"), p.fq_1 = text("cb_c_fq_1"), p.fq_2 = text("cb_c_fq_2");
    p.ys_style = text("cb_c_ys_style"), p.ys_1 = text("cb_c_ys_1"), p.ys_2 = text("cb_c_ys_2");
    p.cz = text("cb_c_cz"), p.hz = text("cb_c_hz"), p.xw_cz = text("cb_c_xw_cz"), p.xw_hz = text("cb_c_xw_hz");
    p.ylz_style = text("cb_c_ylz_3"), p.ylz_1 = text("cb_c_ylz_1"), p.ylz_2 = text("cb_c_ylz_2");
    p.same_1 = text("cb_c_same_1"), p.same_2 = text("cb_c_same_2");
    p.lwr_1 = text("cb_c_lwr_1"), p.lwr_2 = text("cb_c_lwr_2"), p.lwr_3 = text("cb_c_lwr_3");
    p.gqch_style = text("cb_c_gqch_3"), p.gqch_1 = text("cb_c_gqch_1"), p.gqch_2 = text("cb_c_gqch_2");
    return p;
}

std::string ts_extend::build_formula() const { return build_extend_formula(params()); }

// ---- 扩展系列二 ----

ts_extend2::ts_extend2(QWidget* parent, std::mt19937* random)
    : series_chart_tab("extend2", "扩展指标：", QColor(255, 214, 172), true, parent),
      own_random_(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count())),
      random_(random ? random : &own_random_) {
    // The inputs other than the radio buttons are connected only after all widgets exist, because
    // their handlers reach into several rows and setting defaults must not trigger them.
    QGridLayout* grid = extension_grid(group_);
    const auto add_radio = [&](extend2_kind kind, const char* name, const char* caption) {
        return radios_[kind] = redraw_radio(group_, name, caption, [this] { fill_chart(); });
    };
    const auto refill = [this] { fill_chart(); };

    QHBoxLayout* h = extension_row(grid, 0, 0, add_radio(extend2_kind::twyc, "rb_c_twyc", "同位遗传相关："));
    cb_c_twyc_3 = extension_combo(group_, "cb_c_twyc_3", count_or_sum, false);
    cb_c_twyc_1 = extension_combo(
        group_, "cb_c_twyc_1",
        {"同位奇偶遗传", "同位质合遗传", "同位012路遗传", "同位尾数大小遗传", "同位尾数大中小遗传"}, false);
    cb_c_twyc_2 = extension_spin(group_, "cb_c_twyc_2", 0, 0);
    h->addWidget(cb_c_twyc_3);
    h->addWidget(extension_label(group_, "类型"));
    h->addWidget(cb_c_twyc_1);
    h->addWidget(extension_label(group_, "所隔期数"));
    h->addWidget(cb_c_twyc_2);
    // The widgets listed under a kind are those apply_enabling() enables or disables together with
    // its radio button.
    controls_[extend2_kind::twyc] = {cb_c_twyc_3, cb_c_twyc_2, cb_c_twyc_1};

    h = extension_row(grid, 1, 0, add_radio(extend2_kind::selffq, "rb_selffq", "自定义分区："));
    combo_selffq = extension_combo(group_, "combo_selffq", count_or_sum, false);
    cb_selffq_from = extension_spin(group_, "cb_selffq_from", 0, 0);
    cb_selffq_to = extension_spin(group_, "cb_selffq_to", 3, 0);
    h->addWidget(combo_selffq);
    h->addWidget(cb_selffq_from);
    h->addWidget(extension_label(group_, "<=取值范围<="));
    h->addWidget(cb_selffq_to);
    controls_[extend2_kind::selffq] = {combo_selffq};

    h = extension_row(grid, 2, 0, add_radio(extend2_kind::hmzh, "rb_hmzh", "尾号组合："));
    combo_hmzh = extension_combo(group_, "combo_hmzh",
                                 {"求尾号个数", "求尾号和值", "求尾号遗漏和值", "求尾号遗漏和的平均值"}, false);
    // Read-only, so the text changes only through the picker and keeps the comma-separated form
    // that ticked_by_text() reads back on the next click.
    e_hmzh = new QLineEdit("0,1,2", group_);
    e_hmzh->setObjectName("e_hmzh");
    e_hmzh->setReadOnly(true);
    cb_hmzh_onlyone = new QCheckBox("重复尾不累加", group_);
    cb_hmzh_onlyone->setObjectName("cb_hmzh_onlyone");
    h->addWidget(combo_hmzh);
    h->addWidget(extension_label(group_, "尾号组"));
    h->addWidget(e_hmzh);
    h->addWidget(cb_hmzh_onlyone);
    controls_[extend2_kind::hmzh] = {combo_hmzh, e_hmzh, cb_hmzh_onlyone};

    h = extension_row(grid, 0, 1, add_radio(extend2_kind::hmzh2, "rb_hmzh2", "号码组合："));
    combo_hmzh2 = extension_combo(group_, "combo_hmzh2",
                                  {"求奖号个数", "求奖号和值", "求奖号遗漏和值", "求奖号遗漏和的平均值"}, false);
    e_hmzh2 = new QLineEdit("01,02,03", group_);
    e_hmzh2->setObjectName("e_hmzh2");
    e_hmzh2->setReadOnly(true);
    h->addWidget(combo_hmzh2);
    h->addWidget(extension_label(group_, "号码组"));
    h->addWidget(e_hmzh2, 1);
    controls_[extend2_kind::hmzh2] = {combo_hmzh2, e_hmzh2};

    h = extension_row(grid, 1, 1, add_radio(extend2_kind::zbfq, "rb_zbfq", "指标分区："));
    // Name and code share one text, parted by six blanks. b_zbfq_chooseClick() writes the same
    // form, and the partition handlers take the code out of it again.
    e_zbfq_zb = new QLineEdit("主号一      z_num1", group_);
    e_zbfq_zb->setObjectName("e_zbfq_zb");
    e_zbfq_zb->setReadOnly(true);
    b_zbfq_choose = new QPushButton("选择指标", group_);
    b_zbfq_choose->setObjectName("b_zbfq_choose");
    combo_zbfq_style = extension_combo(group_, "combo_zbfq_style", {"按值分区", "按尾值分区"}, false);
    QStringList counts;
    for (int i = 2; i <= 20; ++i) counts << QString::number(i);
    // Offers 2 to 20 but is editable, so other text can arrive; it is handed to
    // indicator_partition() as typed.
    combo_zbfq_fqgs = extension_combo(group_, "combo_zbfq_fqgs", counts, true);
    combo_zbfq_fqgs->setCurrentText("4");
    b_zbfq_rand = new QPushButton("随机分布", group_);
    b_zbfq_rand->setObjectName("b_zbfq_rand");
    h->addWidget(e_zbfq_zb);
    h->addWidget(b_zbfq_choose);
    h->addWidget(combo_zbfq_style);
    h->addWidget(combo_zbfq_fqgs);
    h->addWidget(b_zbfq_rand);
    // The partition edit continues the row above. An unnamed radio button fills the cell
    // extension_row() requires and is hidden at once; it is not in radios_, so params() never
    // looks at it.
    h = extension_row(grid, 2, 1, new QRadioButton(group_));
    grid->itemAtPosition(2, 2)->widget()->hide();
    h->addWidget(extension_label(group_, "分区"));
    // Backslashes part the groups and commas the values within one; this default has four groups,
    // matching the 4 set in the count combo.
    e_zbfq_fq = new QLineEdit("0,1\\2,3\\4,5,6\\7,8,9", group_);
    e_zbfq_fq->setObjectName("e_zbfq_fq");
    e_zbfq_fq->setReadOnly(true);
    h->addWidget(e_zbfq_fq, 1);
    controls_[extend2_kind::zbfq] = {e_zbfq_zb,       b_zbfq_choose, combo_zbfq_style,
                                     combo_zbfq_fqgs, b_zbfq_rand,   e_zbfq_fq};
    {
        const QSignalBlocker block(radios_[extend2_kind::twyc]);
        radios_[extend2_kind::twyc]->setChecked(true);
    }
    // With the signal blocked above, fill_chart() has not run, so the first enabling has to be
    // done by hand.
    apply_enabling();

    connect(cb_c_twyc_3, &QComboBox::currentIndexChanged, this, refill);
    connect(cb_c_twyc_1, &QComboBox::currentIndexChanged, this, refill);
    connect(cb_c_twyc_2, &QSpinBox::valueChanged, this, refill);
    connect(combo_selffq, &QComboBox::currentIndexChanged, this, refill);
    connect(cb_selffq_from, &QSpinBox::valueChanged, this, refill);
    connect(cb_selffq_to, &QSpinBox::valueChanged, this, refill);
    connect(cb_hmzh_onlyone, &QCheckBox::toggled, this, refill);
    connect(combo_hmzh2, &QComboBox::currentIndexChanged, this, refill);
    connect(combo_zbfq_fqgs, &QComboBox::currentTextChanged, this, refill);
    connect(combo_hmzh, &QComboBox::currentIndexChanged, this, [this](int index) {
        // The option about repeated tails is shown only for the count and the sum, indexes 0 and
        // 1. Hiding it does not clear it, and params() still reports its state.
        cb_hmzh_onlyone->setVisible(index < 2);
        fill_chart();
    });
    connect(combo_zbfq_style, &QComboBox::currentIndexChanged, this, [this] { combo_zbfq_styleChange(); });
    connect(b_zbfq_choose, &QPushButton::clicked, this, &ts_extend2::b_zbfq_chooseClick);
    connect(b_zbfq_rand, &QPushButton::clicked, this, &ts_extend2::b_zbfq_randClick);
    // Each filter becomes a child of its edit and is deleted with it, so no pointer is kept.
    new edit_click_filter(e_hmzh, [this] { e_hmzhClick(); });
    new edit_click_filter(e_hmzh2, [this] { e_hmzh2Click(); });
    new edit_click_filter(e_zbfq_fq, [this] { e_zbfq_fqClick(); });

    auto* tools = new QHBoxLayout;
    add_tool_buttons(tools, true);
    tools->addStretch();
    grid->addLayout(tools, 3, 0, 1, 4);
    grid->setColumnStretch(3, 1);
}

extend2_params ts_extend2::params() const {
    extend2_params p;
    p.kind = extend2_kind::none;
    for (const extend2_kind k :
         {extend2_kind::twyc, extend2_kind::selffq, extend2_kind::hmzh, extend2_kind::hmzh2, extend2_kind::zbfq})
        if (radios_.at(k)->isChecked()) {
            p.kind = k;
            break;
        }
    // The styles are passed as indexes, so reordering or inserting combo items changes which
    // formula a choice produces.
    p.twyc_style = cb_c_twyc_3->currentIndex();
    p.twyc_type = cb_c_twyc_1->currentIndex();
    p.twyc_gap = cb_c_twyc_2->text().toStdString();
    p.selffq_style = combo_selffq->currentIndex();
    p.selffq_from = cb_selffq_from->text().toStdString();
    p.selffq_to = cb_selffq_to->text().toStdString();
    p.hmzh_style = combo_hmzh->currentIndex();
    p.hmzh_only_once = cb_hmzh_onlyone->isChecked();
    p.hmzh_digits = e_hmzh->text().toStdString();
    p.hmzh2_style = combo_hmzh2->currentIndex();
    p.hmzh2_numbers = e_hmzh2->text().toStdString();
    p.zbfq_indicator = e_zbfq_zb->text().toStdString();
    // Decided by the item's text here but by index 1 in the partition handlers, so caption and
    // order must be changed together.
    p.zbfq_by_tail = combo_zbfq_style->currentText() != "按值分区";
    p.zbfq_partition = e_zbfq_fq->text().toStdString();
    return p;
}

std::string ts_extend2::build_formula() const { return build_extend2_formula(params()); }

void ts_extend2::apply_enabling() {
    // Every kind in controls_ needs an entry in radios_, since at() does not tolerate a missing
    // key.
    for (const auto& [kind, widgets] : controls_)
        for (QWidget* w : widgets) w->setEnabled(radios_.at(kind)->isChecked());
}

// Enabling is refreshed on each fill, which is how switching a radio button also switches the
// controls of its row.
void ts_extend2::fill_chart() {
    apply_enabling();
    series_chart_tab::fill_chart();
}

// The edit's text is turned into ticks for the picker and the picked digits back into text:
// "0,1,2" opens with 0, 1 and 2 ticked. Without a result the text stays, though the chart is still
// filled again.
void ts_extend2::e_hmzhClick() {
    number_pick_request request;
    request.from = 0;
    request.to = 9;
    for (const int32_t d : ticked_by_text(e_hmzh->text().toStdString(), 0, 9, false))
        request.checked.push_back(std::to_string(d));
    if (const auto picked = Tf_selectwh::run(request)) {
        std::vector<int32_t> digits;
        for (const std::string& t : *picked) digits.push_back(std::stoi(t));
        e_hmzh->setText(QString::fromStdString(ticked_text(digits, false)));
    }
    fill_chart();
}

void ts_extend2::e_hmzh2Click() {
    number_pick_request request;
    request.from = main_min;
    request.to = main_max;
    request.two_digit = true;
    // The ticks are given as two-digit texts, 3 as "03", in line with the two_digit request.
    for (const int32_t d : ticked_by_text(e_hmzh2->text().toStdString(), main_min, main_max, true))
        request.checked.push_back(ticked_text({d}, true));
    if (const auto picked = Tf_selectwh::run(request)) {
        std::vector<int32_t> numbers;
        // stoi() reads base 10 by default, so "08" becomes 8 and is not taken as octal.
        for (const std::string& t : *picked) numbers.push_back(std::stoi(t));
        e_hmzh2->setText(QString::fromStdString(ticked_text(numbers, true)));
    }
    fill_chart();
}

void ts_extend2::b_zbfq_chooseClick() {
    indicator_pick_request request;
    request.caption = "指标选择";
    request.choose_mode = 0;
    const auto picked = Tf_zbchoose::run(request);
    // Without a choice, indicator, partition and chart all stay as they are.
    if (!picked) return;
    e_zbfq_zb->setText(QString::fromStdString(extend_trim(picked->name + "      " + strip_spaces(picked->code))));
    // The old partition belonged to the previous indicator, so a new one is worked out; if there
    // is one, that call also fills the chart.
    combo_zbfq_styleChange();
}

void ts_extend2::set_partition(const std::string& text) {
    // No handler listens to this edit's text, so the chart has to be filled explicitly.
    e_zbfq_fq->setText(QString::fromStdString(text));
    fill_chart();
}

void ts_extend2::combo_zbfq_styleChange() {
    const std::string code = strip_spaces(zbfq_indicator_code(e_zbfq_zb->text().toStdString()));
    // Passes no generator, the sole difference from b_zbfq_randClick(). When no partition comes
    // back, the old text stays and this handler draws nothing.
    if (const auto text = indicator_partition(code, combo_zbfq_style->currentIndex() == 1,
                                              combo_zbfq_fqgs->currentText().toStdString(), nullptr))
        set_partition(*text);
}

void ts_extend2::b_zbfq_randClick() {
    const std::string code = strip_spaces(zbfq_indicator_code(e_zbfq_zb->text().toStdString()));
    // random_ is the generator handed to the constructor, or the tab's own one seeded from the
    // clock. Passing one with a fixed seed makes the results repeatable.
    if (const auto text = indicator_partition(code, combo_zbfq_style->currentIndex() == 1,
                                              combo_zbfq_fqgs->currentText().toStdString(), random_))
        set_partition(*text);
}

void ts_extend2::e_zbfq_fqClick() {
    // The editor works on the list in wz_fq.txt and is given the current partition text; no result
    // leaves everything unchanged.
    const auto chosen =
        run_line_list_editor(this, "分区设置", app_dir() + "save/wz_fq.txt", e_zbfq_fq->text().toStdString());
    if (!chosen) return;
    const std::string& text = *chosen;
    // An empty partition would leave the formula without its groups: refused, the old one kept.
    if (partition_groups(extend_trim(text)).empty()) {
        show_message(empty_partition_text);
        return;
    }
    e_zbfq_fq->setText(QString::fromStdString(text));
    {
        // The count combo follows the chosen text, so three groups show 3. Its signal is blocked
        // because its handler would fill the chart once here and the call below a second time.
        const QSignalBlocker block(combo_zbfq_fqgs);
        combo_zbfq_fqgs->setCurrentText(QString::number(partition_groups(extend_trim(text)).size()));
    }
    fill_chart();
}

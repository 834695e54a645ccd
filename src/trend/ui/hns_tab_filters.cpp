// The three filter pages of the "行列式" tab.
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QComboBox>
#include <QSpinBox>

#include "combination/zh_inbox.h"
#include "indicators/indicator_page_request.h"
#include "platform/messages.h"
#include "platform/typed_requests.h"
#include "platform/ui/qt_text.h"
#include "shell/dialog_requests.h"
#include "store/lottery_types.h"
#include "trend/ui/hns_tab.h"

namespace {
// Text for warn_unless_main_numbers: the filters of these pages work on a matrix of main numbers,
// so with other content the picture above is no guide.
const char* const hns_not_main_warning =
    "行列的过滤操作只针对以红码为内容的行列式，现在你选择的不是以红码为内容的行列式，因此上图不能作为参考。";
}  // namespace

// Builds the page that filters by how many numbers hit in the ticked rows and columns. The boxes
// and the count edit are kept as members because ticked() and the three click handlers read or
// change them later, so the page has to be built before any of those runs.
QWidget* hns_tab::make_count_page() {
    auto* page = named(new QWidget, "ts_hns_filter1");
    static const char* const row_names[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十", "十一"};
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->addWidget(new QLabel(q("选择行号："), page), 0, 0);
    grid->addWidget(new QLabel(q("选择列号："), page), 1, 0);
    for (int i = 0; i < 11; ++i) {
        // Index and name differ by one: i = 0 fills cb_r[0] with the object named "cb_r1", and i =
        // 10 gives "cb_r11". Grid column 0 holds the captions, so box i stands in grid column i +
        // 1.
        cb_r[static_cast<std::size_t>(i)] =
            named(new QCheckBox(q(row_names[i]), page), ("cb_r" + std::to_string(i + 1)).c_str());
        cb_c[static_cast<std::size_t>(i)] =
            named(new QCheckBox(QString::number(i + 1), page), ("cb_c" + std::to_string(i + 1)).c_str());
        grid->addWidget(cb_r[static_cast<std::size_t>(i)], 0, i + 1);
        grid->addWidget(cb_c[static_cast<std::size_t>(i)], 1, i + 1);
    }
    e_chgs = named(new QLineEdit(page), "e_chgs");
    cb_hns_rc = named(new QCheckBox(q("容错"), page), "cb_hns_rc");
    cb_onlyone = named(new QCheckBox(q("相同尾数仅计算一次"), page), "cb_onlyone");
    // Hidden but still in force: its state goes to hns_build_group and hns_count_series, and
    // b_resetClick leaves it alone.
    cb_onlyone->setChecked(true);
    cb_onlyone->hide();
    auto* counts = new QHBoxLayout;
    counts->addWidget(new QLabel(q("出号个数："), page));
    counts->addWidget(e_chgs);
    counts->addWidget(new QLabel(q("(比如：填入1 2 4，则代表出1个或2个或4个)"), page));
    counts->addWidget(cb_hns_rc);
    counts->addWidget(cb_onlyone);
    counts->addStretch(1);
    grid->addLayout(counts, 2, 0, 1, 12);
    auto* buttons = new QHBoxLayout;
    auto* b_dcfilter = button("导至过滤", "b_dcfilter", page);
    auto* b_reset = button("重置", "b_reset", page);
    auto* b_hns_glzs = button("过滤助手", "b_hns_glzs", page);
    buttons->addWidget(b_dcfilter);
    buttons->addWidget(b_reset);
    buttons->addWidget(b_hns_glzs);
    buttons->addStretch(1);
    grid->addLayout(buttons, 3, 0, 1, 12);
    // Captions and boxes fill columns 0 to 11, so the empty column 12 takes the spare width and
    // the boxes stay together on the left.
    grid->setColumnStretch(12, 1);
    connect(b_dcfilter, &QPushButton::clicked, this, [this] { b_dcfilterClick(); });
    connect(b_reset, &QPushButton::clicked, this, [this] { b_resetClick(); });
    connect(b_hns_glzs, &QPushButton::clicked, this, [this] { b_hns_glzsClick(); });
    return page;
}

// One builder serves both formula pages. Slot p, 0 for the empty lines and 1 for the other page,
// selects the entries of kind_, size_columns_ and size_rows_. formula_page_shown and formula_of
// derive p by the same rule; the three must agree, or a page would read the other's controls.
QWidget* hns_tab::make_formula_page(hns_formula_page kind_page) {
    const bool empty_lines = kind_page == hns_formula_page::empty_lines;
    const std::size_t p = empty_lines ? 0 : 1;
    auto* page = named(new QWidget, empty_lines ? "ts_hns_filter2" : "ts_hns_filter3");
    const std::array<const char*, 3> captions =
        empty_lines ? std::array<const char*, 3>{"空行个数", "空列个数", "空行+空列个数"}
                    : std::array<const char*, 3>{"行组合形态", "列组合形态", "行列组合形态"};
    const std::array<const char*, 3> names = empty_lines
                                                 ? std::array<const char*, 3>{"rb_khgs", "rb_kngs", "rb_khkngs"}
                                                 : std::array<const char*, 3>{"rb_hzhxt", "rb_nzhxt", "rb_hnzhxt"};
    auto* row = new QHBoxLayout(page);
    auto* kinds = new QGroupBox(page);
    auto* kl = new QHBoxLayout(kinds);
    for (std::size_t k = 0; k < 3; ++k) {
        kind_[p][k] = named(new QRadioButton(q(captions[k]), kinds), names[k]);
        kl->addWidget(kind_[p][k]);
    }
    // With no button checked formula_of would fall through to kind 2, so kind 0 is set from the
    // start.
    kind_[p][0]->setChecked(true);
    // The third button is still created here, so its slot in kind_ is filled, but the user can
    // choose between kinds 0 and 1 only.
    if (!empty_lines) kind_[p][2]->hide();
    row->addWidget(kinds);
    auto* size = new QGroupBox(q("列X行"), page);
    auto* sl = new QHBoxLayout(size);
    size_columns_[p] = named(new QLineEdit(size), empty_lines ? "e_hns_filter2_n" : "e_hns_filter3_n");
    size_rows_[p] = named(new QLineEdit(size), empty_lines ? "e_hns_filter2_h" : "e_hns_filter3_h");
    for (QLineEdit* e : {size_columns_[p], size_rows_[p]}) {
        // The user cannot type here: formula_page_shown writes the matrix size into both edits and
        // formula_of reads it back.
        e->setEnabled(false);
        e->setMaximumWidth(40);
    }
    sl->addWidget(new QLabel(q("列："), size));
    sl->addWidget(size_columns_[p]);
    sl->addWidget(new QLabel(q("行："), size));
    sl->addWidget(size_rows_[p]);
    row->addWidget(size);
    auto* history = button("过滤助手", empty_lines ? "b_hns_filter2_history" : "b_hns_filter3_glzs", page);
    auto* to_filter = button("转至过滤设置", empty_lines ? "b_hns_filter2_dc" : "b_hns_filter3_tofilter", page);
    row->addWidget(history);
    row->addWidget(to_filter);
    row->addStretch(1);
    connect(history, &QPushButton::clicked, this, [this, kind_page] {
        // Through the indicator management page: its "开始剖析" evaluates the formula over the draws.
        const hns_formula_texts t = formula_of(kind_page);
        ask(indicator_page_analysis_request{.formula = t.formula, .name = t.caption});
    });
    connect(to_filter, &QPushButton::clicked, this, [this, kind_page] {
        // Worked out at the click, so the condition follows the controls as they stand at that
        // moment.
        const hns_formula_texts t = formula_of(kind_page);
        combination_inbox().add_indicator_condition(t.formula, t.caption);
    });
    return page;
}

// Warns without stopping anything: the caller goes on whatever content is chosen.
void hns_tab::warn_unless_main_numbers() {
    if (!rb_xs_zh->isChecked()) show_message(hns_not_main_warning);
}

// Has to run before formula_of is used for the page, since that method takes the matrix size from
// the edits filled here; edits left empty would be read as 0 columns and 0 rows.
void hns_tab::formula_page_shown(hns_formula_page page) {
    warn_unless_main_numbers();
    const std::size_t p = page == hns_formula_page::empty_lines ? 0 : 1;
    size_columns_[p]->setText(QString::number(view_.matrix.columns));
    size_rows_[p]->setText(QString::number(view_.matrix.rows));
}

// Works on a copy of view_ whose dynamic flag and sort settings are replaced by what the controls
// say now; view_ itself stays as it was.
hns_formula_texts hns_tab::formula_of(hns_formula_page page) const {
    const std::size_t p = page == hns_formula_page::empty_lines ? 0 : 1;
    const int kind = kind_[p][0]->isChecked() ? 0 : (kind_[p][1]->isChecked() ? 1 : 2);
    hns_view view = view_;
    view.dynamic = rb_hns_dynamic->isChecked();
    view.how.by_frequency = combo_hns_dynamic->currentIndex() == 1;
    // Any text other than "升序", an empty one included, counts as descending. by_frequency above
    // works the other way round: true for entry 1 alone, and false when nothing is chosen.
    view.how.descending = combo_hns_sort_sx->currentText() != q("升序");
    view.how.tail = cb_hns_wh->isChecked();
    // With no entry chosen the combo shows its default text, which names the omission order.
    const QString method =
        combo_hns_dynamic->currentIndex() < 0 ? combo_hns_dynamic->placeholderText() : combo_hns_dynamic->currentText();
    const hns_dynamic_texts texts{ss(method), ss(e_hns_dynamic_qs->text().trimmed()),
                                  ss(combo_hns_sort_sx->currentText())};
    return hns_filter_formula(view, page, kind, size_columns_[p]->text().trimmed().toInt(),
                              size_rows_[p]->text().trimmed().toInt(), texts);
}

hns_lines_ticked hns_tab::ticked() const {
    hns_lines_ticked t;
    for (std::size_t i = 0; i < 11; ++i) {
        t.rows[i] = cb_r[i]->isChecked();
        t.columns[i] = cb_c[i]->isChecked();
    }
    return t;
}

void hns_tab::b_resetClick() {
    for (std::size_t i = 0; i < 11; ++i) {
        cb_r[i]->setChecked(false);
        cb_c[i]->setChecked(false);
    }
    e_chgs->clear();
    cb_hns_rc->setChecked(false);
}

// Both checks come before any work, so a refused click leaves the combination window untouched.
// After them the ticked lines become a list of numbers, the list and the wanted hit counts become
// one group condition, and the inbox takes it.
void hns_tab::b_dcfilterClick() {
    const hns_lines_ticked t = ticked();
    // Eleven boxes per direction exist whatever the size of the matrix, so the ticks are tested
    // against view_.matrix and not on their own.
    if (!t.any_within(view_.matrix)) {
        show_message("请选择好行号或列号");
        return;
    }
    if (e_chgs->text().isEmpty()) {
        show_message("请设置好出号个数。");
        return;
    }
    hns_view view = view_;
    view.dynamic = rb_hns_dynamic->isChecked();
    const std::vector<int32_t> picked = hns_picked_numbers(view.matrix, view.order_at(0, true), t);
    // Read once for two uses that must agree: how the group is built, and whether it goes to the
    // tail list or the number list.
    const bool tail = cb_hns_wh->isChecked();
    const hns_group_export e =
        hns_build_group(picked, hns_hit_counts(ss(e_chgs->text()), work_main_count), tail, cb_hns_rc->isChecked(),
                        cb_onlyone->isChecked(), lottery_types[cur_lottery_type].lotto_style == 1);
    // A full list refuses the condition and tells the user itself.
    if (combination_inbox().add_group_entry(tail ? zh_list::tail_groups : zh_list::number_groups, e.condition, e.line))
        show_message(e.message);
}

// Unlike b_dcfilterClick this needs nothing in e_chgs: it sends the whole series of hit counts to
// the analysis, so the user can look at it before choosing counts.
void hns_tab::b_hns_glzsClick() {
    const hns_lines_ticked t = ticked();
    if (!t.any_within(view_.matrix)) {
        show_message("请选择好行号或列号");
        return;
    }
    hns_view view = view_;
    view.dynamic = rb_hns_dynamic->isChecked();
    const bool tail = cb_hns_wh->isChecked();
    const bool once = cb_onlyone->isChecked();
    const std::string caption = hns_count_caption(t, view.matrix, tail, once);
    // The range starts at 0 because the ticked lines may hold none of the main numbers, and ends
    // at work_main_count because they may hold all: with 5 main numbers it is 0 to 5. The values
    // come ready made, so formula_text stays empty.
    ask(series_analysis_request{.values = hns_count_series(view, t, once),
                                .caption = caption,
                                .series_code = caption,
                                .formula_text = std::string{},
                                .range = series_range{0, work_main_count}});
}

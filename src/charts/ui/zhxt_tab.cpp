/*
 * Shows the combined pattern grid of the working draws and lets the user choose how numbers are
 * classed. The radio buttons, the divisor combo and the two check boxes all lead to rebuild_zhxt,
 * which collects them into pattern_options, has the table built, gives it to the model and then
 * fits the view's columns to it. The constructor connects the controls after setting their
 * defaults, so no table is built until the tab is shown or a control changes.
 */
#include "charts/ui/zhxt_tab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "charts/ui/combined_pattern_model.h"
#include "platform/messages.h"
#include "store/draw_tables.h"

namespace {

constexpr int zhxt_row_height = 24;
constexpr int zhxt_default_column_width = 64;

}  // namespace

zhxt_tab::zhxt_tab(QWidget* parent) : QWidget(parent), sg_zhxt(new QTableView(this)) {
    setObjectName("zhxt_tab");
    model_ = new combined_pattern_model(this);
    sg_zhxt->setObjectName("sg_zhxt");
    sg_zhxt->setModel(model_);
    sg_zhxt->verticalHeader()->hide();
    sg_zhxt->verticalHeader()->setDefaultSectionSize(zhxt_row_height);
    sg_zhxt->horizontalHeader()->setDefaultSectionSize(zhxt_default_column_width);
    sg_zhxt->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color: rgb(255,203,179); color: black; }"));
    sg_zhxt->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sg_zhxt->setSelectionMode(QAbstractItemView::SingleSelection);

    auto* box = new QGroupBox(this);
    box->setObjectName("gb_zhxt");
    box->setFixedHeight(65);
    auto* rows = new QVBoxLayout(box);
    rows->setContentsMargins(6, 2, 6, 2);
    rows->setSpacing(2);
    auto* choices = new QHBoxLayout;
    rows->addLayout(choices);
    // The names, the captions and kinds_ run in parallel, and chosen_kind casts a button's
    // position to pattern_kind. A new pattern must therefore take the same place in both arrays
    // and in the enum, and the size of kinds_ must grow with them.
    static constexpr const char* names[] = {"rb_zhxt_dx",   "rb_zhxt_dzx",  "rb_zhxt_jo",   "rb_zhxt_zh",
                                            "rb_zhxt_c3ys", "rb_zhxt_c4ys", "rb_zhxt_c5ys", "rb_zhxt_cnys"};
    static constexpr const char* captions[] = {"大小",     "大中小",   "奇偶",     "质合",
                                               "除三余数", "除四余数", "除五余数", "除"};
    for (std::size_t i = 0; i < kinds_.size(); ++i) {
        kinds_[i] = new QRadioButton(QString::fromUtf8(captions[i]), box);
        kinds_[i]->setObjectName(names[i]);
        choices->addWidget(kinds_[i]);
    }
    // One button must start checked. The buttons share a parent, so Qt keeps them exclusive and a
    // later click just moves the choice.
    kinds_[0]->setChecked(true);
    cb_zhxt_cnys = new QComboBox(box);
    cb_zhxt_cnys->setObjectName("cb_zhxt_cnys");
    // Editable, so divisors other than the five listed can be typed; rebuild_zhxt checks the text.
    cb_zhxt_cnys->setEditable(true);
    cb_zhxt_cnys->addItems({"6", "7", "8", "9", "10"});
    cb_zhxt_cnys->setCurrentText("6");
    cb_zhxt_cnys->setMinimumWidth(56);
    choices->addWidget(cb_zhxt_cnys);
    choices->addWidget(new QLabel(QStringLiteral("余数"), box));
    choices->addSpacing(16);
    cb_zhxt_hide = new QCheckBox(QStringLiteral("隐掉间隔数"), box);
    cb_zhxt_hide->setObjectName("cb_zhxt_hide");
    cb_zhxt_whfx = new QCheckBox(QStringLiteral("尾号分析"), box);
    cb_zhxt_whfx->setObjectName("cb_zhxt_whfx");
    cb_zhxt_whfx->setChecked(true);
    choices->addWidget(cb_zhxt_hide);
    choices->addWidget(cb_zhxt_whfx);
    choices->addStretch();
    auto* legend =
        new QLabel(QStringLiteral("形态对应数字：（大小形态：大=1，小=0）；（大中小形态：大=2，中=1，小=0）；"
                                  "（奇偶形态：奇=0，偶=1）；（质合形态：质=0，合=1）"),
                   box);
    legend->setObjectName("Label14");
    rows->addWidget(legend);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(sg_zhxt, 1);
    layout->addWidget(box);

    // Choosing a radio button rebuilds, also when code chooses it; so do both check boxes.
    for (QRadioButton* radio : kinds_)
        connect(radio, &QRadioButton::toggled, this, [this](bool on) {
            // A change of choice emits toggled twice, once from the button switched off; ignoring
            // that one avoids a second rebuild.
            if (on) rebuild_zhxt();
        });
    connect(cb_zhxt_hide, &QCheckBox::toggled, this, [this] { rebuild_zhxt(); });
    connect(cb_zhxt_whfx, &QCheckBox::toggled, this, [this] { rebuild_zhxt(); });
    connect(cb_zhxt_cnys, &QComboBox::currentTextChanged, this, [this] { cb_zhxt_cnysChange(); });
}

// The index of the checked button is the pattern itself: the third button, index 2, gives the enum
// value 2. The fallback covers the case of no checked button.
pattern_kind zhxt_tab::chosen_kind() const {
    for (std::size_t i = 0; i < kinds_.size(); ++i)
        if (kinds_[i]->isChecked()) return static_cast<pattern_kind>(i);
    return pattern_kind::big_small;
}

// The divisor matters to one pattern, so edits under another are ignored; they take effect when
// that pattern is chosen. Typing 12 rebuilds twice, first with 1 and then with 12.
void zhxt_tab::cb_zhxt_cnysChange() {
    if (chosen_kind() != pattern_kind::mod_n) return;
    // Half-typed text waits for the next key; a text that is no divisor is refused when complete.
    if (cb_zhxt_cnys->currentText().trimmed().isEmpty()) return;
    rebuild_zhxt();
}

void zhxt_tab::rebuild_zhxt() {
    pattern_options options;
    options.kind = chosen_kind();
    options.tail_mode = cb_zhxt_whfx->isChecked();
    options.hide_gaps = cb_zhxt_hide->isChecked();
    // The divisor text is read for this pattern alone, so a bad text in the combo can't block the
    // others. The refusal returns before the model is touched.
    if (options.kind == pattern_kind::mod_n) {
        const std::optional<int32_t> divisor = parse_pattern_divisor(cb_zhxt_cnys->currentText().toStdString());
        if (!divisor) {
            show_message(pattern_divisor_refused);
            return;
        }
        options.divisor = *divisor;
    }
    model_->set_table(build_combined_pattern(work_set, current_pattern_shape(), options));

    // Taken after set_table, so the column kinds below describe the new table.
    const combined_pattern_table& t = model_->table();
    const QFontMetrics metrics = sg_zhxt->fontMetrics();
    // Widths come from sample texts measured in the grid's current font, so they follow a font
    // change at the next rebuild.
    const int wide = metrics.horizontalAdvance(QString::fromUtf8(pattern_wide_column_sample));
    const int narrow = metrics.horizontalAdvance(QString::fromUtf8(pattern_value_column_sample));
    for (int c = 0; c < static_cast<int>(t.columns.size()); ++c) {
        const pattern_column kind = t.columns[static_cast<std::size_t>(c)];
        // Hiding is a state of the view, not of the table. A column hidden for an earlier table
        // would otherwise stay hidden when it now holds something else.
        sg_zhxt->setColumnHidden(c, false);
        if (kind == pattern_column::issue)
            sg_zhxt->setColumnWidth(c, zhxt_default_column_width);
        else if (kind == pattern_column::numbers || kind == pattern_column::gap_text)
            sg_zhxt->setColumnWidth(c, wide);
        else
            sg_zhxt->setColumnWidth(c, narrow);
    }
    // Must follow the loop, which shows every column again.
    if (options.hide_gaps) sg_zhxt->setColumnHidden(t.gap_text_column, true);
    // The newest draw comes into view.
    if (!t.rows.empty()) {
        // Rows run from oldest to newest, so with 500 rows the newest is row 499. An empty table
        // has no row to select, hence the test above.
        const QModelIndex newest = model_->index(static_cast<int>(t.rows.size()) - 1, 1);
        sg_zhxt->setCurrentIndex(newest);
        sg_zhxt->scrollTo(newest, QAbstractItemView::PositionAtBottom);
    }
}

void register_zhxt_tab() {
    moredb_tab_contents().set(moredb_sheet::zhxt,
                              [](QWidget* parent, moredb_tab_context&) -> moredb_tab* { return new zhxt_tab(parent); });
}

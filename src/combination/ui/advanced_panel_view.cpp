/*
 * Shows the model's advanced parts as rows of controls and passes the user's ticks and button
 * presses back to the model by row index. The widgets only mirror the model: build_rows makes one
 * row per part, and refresh copies each part's fields into its row. A change flagged
 * zh_changed::conditions triggers refresh, which rebuilds the rows first when the number of parts
 * differs. The view keeps a reference to the model, so the model must outlive it.
 */
#include "combination/ui/advanced_panel_view.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "combination/advanced_panel.h"
#include "combination/zh_model.h"
#include "platform/ui/qt_text.h"

namespace {

constexpr int select_width = 80;
constexpr int row_height = 25;

QString row_name(const char* head, int row) { return QString::fromLatin1(head) + QString::number(row); }

}  // namespace

// The header only declares this type, so code that grows, clears or destroys rows_ has to stay in
// this file, where the type is complete.
struct advanced_panel_view::row_controls {
    QCheckBox* select;
    QLineEdit* text;
    QPushButton* set;
    QCheckBox* tolerance;
};

advanced_panel_view::advanced_panel_view(zh_model& model, QWidget* parent) : QWidget(parent), model_(model) {
    setObjectName("sb_advance_panel");
    // The fixed head over the select boxes and the 容错 boxes.
    auto* head = new QWidget(this);
    auto* head_row = new QHBoxLayout(head);
    head_row->setContentsMargins(10, 2, 10, 2);
    head_row->addWidget(new QLabel("选择", head));
    head_row->addStretch(1);
    head_row->addWidget(new QLabel("容错", head));

    auto* scroll = named(new QScrollArea(this), "sb_advance");
    scroll->setWidgetResizable(true);
    // Made without a parent; setWidget below hands it to the scroll area, which then owns it
    // together with the row controls inside.
    rows_area_ = new QWidget;
    rows_layout_ = new QGridLayout(rows_area_);
    rows_layout_->setContentsMargins(10, 6, 10, 6);
    rows_layout_->setVerticalSpacing(0);
    rows_layout_->setColumnStretch(1, 1);
    scroll->setWidget(rows_area_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(head);
    layout->addWidget(scroll, 1);

    subscription_ = model_.subscribe([this](unsigned changes) {
        if (changes & zh_changed::conditions) refresh();
    });
    refresh();
}

// Without this the model would keep a callback holding a pointer to a destroyed view.
advanced_panel_view::~advanced_panel_view() { model_.unsubscribe(subscription_); }

// Deleting a widget also takes it out of rows_layout_ and drops its connections, so the grid and
// rows_area_ can be reused for the new rows.
void advanced_panel_view::build_rows() {
    for (const row_controls& r : rows_)
        for (QWidget* w : std::initializer_list<QWidget*>{r.select, r.text, r.set, r.tolerance}) delete w;
    rows_.clear();
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    for (int i = 0; i < model_.funcparts().part_count(); ++i) {
        row_controls r{};
        r.select = new QCheckBox(q(model_.funcparts().parts[static_cast<std::size_t>(i)].part_name), rows_area_);
        r.select->setObjectName(row_name("cb_adv_sel_", i));
        r.select->setMinimumWidth(select_width);
        r.text = new QLineEdit(rows_area_);
        r.text->setObjectName(row_name("e_adv_cond_", i));
        r.text->setFont(fixed);
        r.text->setReadOnly(true);
        r.text->setMinimumWidth(190);
        r.set = button("设置", "", rows_area_);
        r.set->setObjectName(row_name("b_adv_set_", i));
        r.set->setFixedWidth(50);
        r.tolerance = new QCheckBox(rows_area_);
        r.tolerance->setObjectName(row_name("cb_adv_rc_", i));
        // A box without a caption takes the width of its box: a skin's sheet would add the room
        // between box and caption and take it from the formula.
        r.tolerance->setFixedWidth(r.tolerance->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, r.tolerance));
        for (QWidget* w : std::initializer_list<QWidget*>{r.select, r.text, r.set, r.tolerance})
            w->setFixedHeight(row_height);
        rows_layout_->addWidget(r.select, i, 0);
        rows_layout_->addWidget(r.text, i, 1);
        rows_layout_->addWidget(r.set, i, 2);
        rows_layout_->addWidget(r.tolerance, i, 3);
        // The captured i is the part's index; it stays valid because rows follow the order of
        // parts and a changed count leads to a rebuild. toggled also fires when code changes a
        // box, which is why refresh blocks the signals.
        connect(r.select, &QCheckBox::toggled, this, [this, i](bool on) { select_advanced_row(model_, i, on); });
        connect(r.tolerance, &QCheckBox::toggled, this, [this, i](bool on) { set_advanced_tolerance(model_, i, on); });
        connect(r.set, &QPushButton::clicked, this, [this, i] { set_advanced_row(model_, i); });
        rows_.push_back(r);
    }
    // The empty grid row after the last part takes the spare height: with 5 parts, rows 0 to 4
    // stay together at the top and row 5 stretches.
    rows_layout_->setRowStretch(model_.funcparts().part_count(), 1);
}

void advanced_panel_view::refresh() {
    if (rows_.size() != static_cast<std::size_t>(model_.funcparts().part_count())) build_rows();
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const tfuncpart_data& p = model_.funcparts().parts[i];
        const row_controls& r = rows_[i];
        // setChecked emits toggled when the state differs; unblocked, copying the model into the
        // boxes would call back into the model as if the user had ticked them.
        const QSignalBlocker a(r.select);
        const QSignalBlocker b(r.tolerance);
        r.select->setText(q(p.part_name));
        r.select->setChecked(p.selected);
        r.text->setText(q(p.text));
        r.text->setToolTip(q(p.text));
        // setText leaves the cursor at the end, which would show the tail of a long formula
        // instead of its beginning.
        r.text->setCursorPosition(0);
        r.tolerance->setChecked(p.tolerance);
        // An unticked row keeps its caption and formula but offers nothing to change.
        for (QWidget* w : std::initializer_list<QWidget*>{r.text, r.set, r.tolerance}) w->setEnabled(p.selected);
    }
}

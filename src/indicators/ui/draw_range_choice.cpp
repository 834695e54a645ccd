/*
 * Keeps two ways of choosing draws in one row and reports a new choice through changed(). The near
 * text and the scroll bar mirror each other; whichever one moves updates the other with its
 * signals blocked, so one action gives one changed() and no loop. The choice is not stored apart
 * from the controls: the getters read them directly.
 */
#include "indicators/ui/draw_range_choice.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include "indicators/count_charts.h"
#include "indicators/ui/tab_controls.h"
#include "platform/ui/qt_text.h"

// The model is held by reference and must outlive this widget.
draw_range_choice::draw_range_choice(const analysis_window_model& model, const names& n, QWidget* parent)
    : QWidget(parent), model_(model) {
    near_button_ = named(new QRadioButton("近", this), n.near_button);
    near_combo_ = item_combo(this, n.near_combo, near_draw_choices(), "100", true);
    scroll_ = named(new QScrollBar(Qt::Horizontal, this), n.scroll_bar);
    scroll_->setMinimumWidth(160);
    // A placeholder range of one position, until shown() learns the number of draws.
    scroll_->setRange(1, 1);
    own_button_ = named(new QRadioButton("自定义", this), n.own_button);
    from_ = named(new QComboBox(this), n.from);
    to_ = named(new QComboBox(this), n.to);
    label_ = named(new QLabel(this), n.label);
    auto* group = new QButtonGroup(this);
    group->addButton(near_button_);
    group->addButton(own_button_);
    near_button_->setChecked(true);
    from_->setEnabled(false);
    to_->setEnabled(false);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(near_button_);
    row->addWidget(near_combo_);
    row->addWidget(caption_label("期统计", this));
    row->addWidget(scroll_, 1);
    row->addSpacing(16);
    row->addWidget(own_button_);
    row->addWidget(from_);
    row->addWidget(caption_label("至", this));
    row->addWidget(to_);
    row->addWidget(label_);
    row->addStretch(1);

    connect(scroll_, &QScrollBar::valueChanged, this, [this](int v) {
        const QSignalBlocker block(near_combo_);
        near_combo_->setEditText(QString::number(v));
        emit changed();
    });
    connect(near_combo_, &QComboBox::currentTextChanged, this, [this] { near_text_changed(); });
    connect(near_button_, &QRadioButton::clicked, this, [this] { near_chosen(); });
    connect(own_button_, &QRadioButton::clicked, this, [this] { own_range_chosen(); });
    for (QComboBox* c : {from_, to_})
        connect(c, &QComboBox::currentIndexChanged, this, [this] {
            update_label();
            emit changed();
        });
}

bool draw_range_choice::own_range() const { return own_button_->isChecked(); }
std::string draw_range_choice::from_issue() const { return ss(from_->currentText()); }
std::string draw_range_choice::to_issue() const { return ss(to_->currentText()); }
std::string draw_range_choice::near() const { return ss(near_combo_->currentText()); }

void draw_range_choice::set_issues(const issue_choices& issues) {
    fill_issue_combos(from_, to_, issues);
    // In near mode the label stays as it is, since it describes the issue range.
    if (own_range()) update_label();
}

void draw_range_choice::shown() {
    const analysed_series s = model_.series();
    // Covers both calls below, because a shrinking range can move the value by itself and would
    // overwrite the near text. An empty series still gets the range 1 to 1.
    const QSignalBlocker block(scroll_);
    scroll_->setRange(1, std::max(1, s.rows()));
    guarded([&] { scroll_->setValue(near_draws(s, near())); });
}

void draw_range_choice::near_text_changed() {
    const QString text = near_combo_->currentText();
    {
        const QSignalBlocker block(scroll_);
        bool ok = false;
        const int n = text.toInt(&ok);
        // The bar clamps what it is given: with 300 draws, a typed 500 puts it at 300 while the
        // text stays 500. Text that is neither a number nor this word leaves the bar where it was,
        // yet changed() is still sent.
        if (text == "所有")
            scroll_->setValue(scroll_->maximum());
        else if (ok)
            scroll_->setValue(n);
    }
    emit changed();
}

void draw_range_choice::near_chosen() {
    label_->clear();
    from_->setEnabled(false);
    to_->setEnabled(false);
    near_combo_->setEnabled(true);
    scroll_->setEnabled(true);
    emit changed();
}

// Mirror of near_chosen: one side's controls are enabled as the other's are disabled, and the draw
// count label is filled instead of cleared.
void draw_range_choice::own_range_chosen() {
    from_->setEnabled(true);
    to_->setEnabled(true);
    near_combo_->setEnabled(false);
    scroll_->setEnabled(false);
    update_label();
    emit changed();
}

void draw_range_choice::update_label() {
    // Either combo can be empty before issues are filled in, and then there is no range to
    // describe.
    if (from_->currentText().isEmpty() || to_->currentText().isEmpty()) {
        label_->clear();
        return;
    }
    guarded([this] { label_->setText(q(range_draws_label(model_.series(), from_issue(), to_issue()))); });
}

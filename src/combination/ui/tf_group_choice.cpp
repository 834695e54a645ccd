/*
 * Lets the user tick numbers and the hit counts that go with them, in one dialog class that serves
 * two kinds of group. The kind is fixed at construction and decides names, visible options and
 * column layout. Ticks are written straight to model_, while the buttons change the model and then
 * have show_ticks copy it back with signals blocked. start loads a request and rebuilds both
 * lists, sizing them to their contents, and the model decides on confirmation whether the dialog
 * may close.
 */
#include "combination/ui/tf_group_choice.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "combination/ui/condition_list_box.h"
#include "platform/errors_shown.h"
#include "platform/ui/qt_text.h"

namespace {

// Row height used both for the grid cell and for the list height in fit; the two must agree or the
// columns would break at the wrong row.
constexpr int group_item_height = 22;

QListWidget* check_list(const char* name, QWidget* parent) {
    auto* l = named(new QListWidget(parent), name);
    // Columns filled top to bottom, as a check list with columns.
    l->setFlow(QListView::TopToBottom);
    l->setWrapping(true);
    l->setUniformItemSizes(true);
    // A click should only tick an item, so selection is off. With both scroll bars off as well,
    // items outside the list's area could not be reached by a bar, and fit has to make the list
    // large enough for all of them.
    l->setSelectionMode(QAbstractItemView::NoSelection);
    l->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return l;
}

// Replaces all items, silently so that the model is not told about the blank ticks. The real
// states are missing until show_ticks runs.
void fill(QListWidget* list, const std::vector<std::string>& labels) {
    const QSignalBlocker block(list);
    list->clear();
    for (const std::string& label : labels) {
        auto* item = new QListWidgetItem(q(label), list);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        // An item shows its check box only once a check state has been set, so even unticked ones
        // need this.
        item->setCheckState(Qt::Unchecked);
    }
}

}  // namespace

Tf_selfcond* f_selfcond() { return shared_instance<Tf_selfcond>(); }
Tf_wsset* f_wsset() { return shared_instance<Tf_wsset>(); }

group_choice_dialog::group_choice_dialog(group_kind kind, QWidget* owner) : shared_dialog(owner), model_(kind) {
    const bool numbers = kind == group_kind::number_group;
    setObjectName(numbers ? "f_selfcond" : "f_wsset");
    setWindowTitle(q(model_.caption()));

    Label6 = named(new QLabel("1、选择号码", this), "Label6");
    numbers_ = check_list(numbers ? "clb_selfcond" : "cb1", this);
    label_choosegs = named(new QLabel("2、命中个数", this), "label_choosegs");
    clb_gs = check_list("clb_gs", this);
    tolerance_ = named(new QCheckBox("容错", this), numbers ? "cb_selfcondrc" : "cb_selfcond_ws_rc");
    cb_onlyone = named(new QCheckBox("重复号码不累加", this), "cb_onlyone");
    // The option about repeated digits belongs to the other kind only, and the reset button
    // further down to number_group only. Both widgets exist in either case, so code may use them
    // without a null check.
    cb_onlyone->setVisible(!numbers);
    b_selall = button("全选", "b_selall", this);
    b_allnot = button("全清", "b_allnot", this);
    b_reverse = button("反选", "b_reverse", this);
    b_filterzs = button("过滤助手", "b_filterzs", this);
    b_reset = button("重置", "b_reset", this);
    b_reset->setVisible(numbers);
    b_ok = button("确定", "b_ok", this);
    Button1 = button("取消", "Button1", this);

    connect(numbers_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        model_.tick_number(static_cast<std::size_t>(numbers_->row(item)), item->checkState() == Qt::Checked);
    });
    connect(clb_gs, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        model_.tick_hit_count(static_cast<std::size_t>(clb_gs->row(item)), item->checkState() == Qt::Checked);
    });
    connect(tolerance_, &QCheckBox::toggled, this, [this](bool on) { model_.tolerance = on; });
    connect(cb_onlyone, &QCheckBox::toggled, this, [this](bool on) { model_.same_digit_once = on; });
    // Binds a button to a model method without arguments and refreshes afterwards. It suits only
    // steps that keep the labels, because show_ticks does not rebuild the lists.
    const auto on_numbers = [this](QPushButton* b, void (group_choice_model::*step)()) {
        connect(b, &QPushButton::clicked, this, [this, step] {
            (model_.*step)();
            show_ticks();
        });
    };
    on_numbers(b_selall, &group_choice_model::select_all);
    on_numbers(b_allnot, &group_choice_model::select_none);
    on_numbers(b_reverse, &group_choice_model::reverse);
    // Rebuilds the lists instead of just the ticks, so labels and sizes are taken from the model
    // again.
    connect(b_reset, &QPushButton::clicked, this, [this] {
        model_.reset();
        show_lists();
    });
    connect(b_filterzs, &QPushButton::clicked, this, [this] { guarded([this] { model_.filter_assistant(); }); });
    connect(b_ok, &QPushButton::clicked, this, [this] {
        // When the model refuses the choice the dialog simply stays open with the ticks unchanged
        // on screen.
        if (model_.accept()) done(modal_result_ok);
    });
    connect(Button1, &QPushButton::clicked, this, [this] { done(modal_result_cancel); });

    auto* number_buttons = new QHBoxLayout;
    for (QPushButton* b : {b_selall, b_allnot, b_reverse}) number_buttons->addWidget(b);
    number_buttons->addStretch();
    auto* boxes = new QHBoxLayout;
    boxes->addWidget(tolerance_);
    boxes->addWidget(cb_onlyone);
    boxes->addStretch();
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(b_filterzs);
    bottom->addWidget(b_reset);
    bottom->addStretch();
    bottom->addWidget(b_ok);
    bottom->addWidget(Button1);

    auto* layout = new QVBoxLayout(this);
    // Ties the dialog to its size hint, so it follows when fit resizes a list for another request,
    // and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(Label6);
    layout->addWidget(numbers_);
    layout->addLayout(number_buttons);
    layout->addWidget(label_choosegs);
    layout->addWidget(clb_gs);
    layout->addLayout(boxes);
    layout->addLayout(bottom);
}

void group_choice_dialog::start(const group_choice_request& request) {
    model_.start(request);
    show_lists();
}

// Sizes a list so that its items fill the given number of columns. columns must be positive, and
// the list must already be filled, since its count is read here.
void group_choice_dialog::fit(QListWidget* list, int columns, int cell_width) {
    // Rounds up: 33 items in 6 columns give (33 + 5) / 6 = 6 rows. An empty list would give 0 and
    // is kept at one row.
    const int rows = std::max(1, (list->count() + columns - 1) / columns);
    list->setGridSize(QSize(cell_width, group_item_height));
    // Both borders plus 4 pixels of slack. The slack must stay below one cell, or an extra row
    // would fit and shift the columns.
    const int frame = 2 * list->frameWidth() + 4;
    list->setFixedSize(columns * cell_width + frame, rows * group_item_height + frame);
}

void group_choice_dialog::show_lists() {
    fill(numbers_, model_.number_labels());
    fill(clb_gs, model_.hit_count_labels());
    // The cell follows the dialog's font: the width of three digits plus 36 pixels for check box
    // and padding. number_group gets six such cells in a row, the other kind two of double width.
    const int cell = QFontMetrics(font()).horizontalAdvance(QStringLiteral("000")) + 36;
    fit(numbers_, model_.kind() == group_kind::number_group ? 6 : 2,
        model_.kind() == group_kind::number_group ? cell : cell * 2);
    fit(clb_gs, 8, cell);
    show_ticks();
}

// All four widgets are blocked, because each change made here would otherwise run the handler that
// writes to the model being read. Row i is taken as model index i, so the lists must match the
// model's labels.
void group_choice_dialog::show_ticks() {
    const QSignalBlocker b1(numbers_), b2(clb_gs), b3(tolerance_), b4(cb_onlyone);
    for (int i = 0; i < numbers_->count(); ++i)
        numbers_->item(i)->setCheckState(model_.number_ticked(static_cast<std::size_t>(i)) ? Qt::Checked
                                                                                           : Qt::Unchecked);
    for (int i = 0; i < clb_gs->count(); ++i)
        clb_gs->item(i)->setCheckState(model_.hit_count_ticked(static_cast<std::size_t>(i)) ? Qt::Checked
                                                                                            : Qt::Unchecked);
    tolerance_->setChecked(model_.tolerance);
    cb_onlyone->setChecked(model_.same_digit_once);
}

/*
 * Lets the user pick a transform and its parameter, applies it to the program's working data and
 * shows the result in the number grid. Combo changes, the arrows, the reset button and each show
 * of the window all end in cb_bhstyleChange, which applies the transform and refills the grid.
 * Code that sets a combo itself blocks the combo's signals and calls that method once afterwards,
 * so one action applies the transform once. The radio buttons change just what is displayed and go
 * straight to fill_grid.
 */
#include "charts/ui/tf_bh.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "charts/data_transform.h"
#include "charts/ui/number_grid_view.h"
#include "charts/ui/tf_dyz.h"
#include "indicators/ui/tab_controls.h"
#include "platform/messages.h"
#include "platform/ui/qt_text.h"
#include "shell/startup_objects.h"
#include "store/lottery_types.h"

namespace {

// The whole number in an editable combo, or nothing while the text is none.
std::optional<int32_t> transform_combo_number(const QComboBox* combo) {
    bool ok = false;
    const int n = combo->currentText().trimmed().toInt(&ok);
    return ok ? std::optional<int32_t>(n) : std::nullopt;
}

}  // namespace

Tf_bh::Tf_bh(QWidget* owner) : number_grid_window("f_bh", "数据变换及荐杀", owner) {
    cb_bhstyle = item_combo(this, "cb_bhstyle", transform_style_items(), transform_original_item);
    cb_bh_accord = item_combo(this, "cb_bh_accord", number_items(1, transform_parameter_items), "1", true);
    // A typed number stays out of the item list, so the list keeps holding 1 to
    // transform_parameter_items.
    cb_bh_accord->setInsertPolicy(QComboBox::NoInsert);
    cb_bh_accord->setValidator(new QIntValidator(1, transform_parameter_max, cb_bh_accord));
    cb_bh_accord->setMinimumWidth(70);
    UpDown1 = named(new QWidget(this), "UpDown1");
    UpDown1_up = named(new QToolButton(UpDown1), "UpDown1_up");
    UpDown1_up->setArrowType(Qt::UpArrow);
    UpDown1_down = named(new QToolButton(UpDown1), "UpDown1_down");
    UpDown1_down->setArrowType(Qt::DownArrow);
    auto* arrows = new QVBoxLayout(UpDown1);
    arrows->setContentsMargins(0, 0, 0, 0);
    arrows->setSpacing(0);
    for (QToolButton* b : {UpDown1_up, UpDown1_down}) {
        b->setFixedSize(18, 12);
        arrows->addWidget(b);
    }
    b_dyz = button("对应值", "b_dyz", this);
    Button1 = button("复原", "Button1", this);
    // The transform-based search these stand for is not part of this program.
    b_zntj = button("变换荐杀", "b_zntj", this);
    b_wjjs = button("胆变荐杀", "b_wjjs", this);
    b_zntj->setEnabled(false);
    b_wjjs->setEnabled(false);
    // Off for good: say why where the user looks.
    b_zntj->setToolTip(q("本程序不含变换荐杀所用的变换搜索，此按钮不可用。"));
    b_wjjs->setToolTip(q("本程序不含胆变荐杀所用的变换搜索，此按钮不可用。"));
    rb_show_zh = named(new QRadioButton(q("红号"), this), "rb_show_zh");
    rb_show_zhspec = named(new QRadioButton(q("红号和蓝号"), this), "rb_show_zhspec");
    // Checked before the toggled signals are connected, so construction does not fill the grid.
    rb_show_zh->setChecked(true);

    auto* controls = new QHBoxLayout;
    controls->addWidget(caption_label("变换方式", this));
    controls->addWidget(cb_bhstyle);
    controls->addWidget(caption_label("变换参数", this));
    controls->addWidget(cb_bh_accord);
    controls->addWidget(UpDown1);
    controls->addWidget(b_dyz);
    controls->addWidget(Button1);
    controls->addSpacing(12);
    controls->addWidget(b_zntj);
    controls->addWidget(b_wjjs);
    controls->addSpacing(12);
    controls->addWidget(rb_show_zh);
    controls->addWidget(rb_show_zhspec);
    lay_out(controls);

    connect(cb_bhstyle, &QComboBox::currentIndexChanged, this, [this] { cb_bhstyleChange(); });
    connect(cb_bh_accord, &QComboBox::currentIndexChanged, this, [this] { cb_bhstyleChange(); });
    // A typed parameter counts when the user leaves the box; leaving it unchanged builds nothing.
    connect(cb_bh_accord->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        // Empty or invalid text also compares unequal to the shown parameter; cb_bhstyleChange
        // then returns without touching the grid.
        if (transform_combo_number(cb_bh_accord) != shown_parameter_) cb_bhstyleChange();
    });
    connect(UpDown1_up, &QToolButton::clicked, this, [this] { step_parameter(1); });
    connect(UpDown1_down, &QToolButton::clicked, this, [this] { step_parameter(-1); });
    connect(b_dyz, &QPushButton::clicked, this, [this] { b_dyzClick(); });
    connect(Button1, &QPushButton::clicked, this, [this] {
        {
            // Without the block, a changed index would apply the transform here and again below.
            // The direct call also covers the case where the first item was already chosen and no
            // signal would come.
            const QSignalBlocker block(cb_bhstyle);
            cb_bhstyle->setCurrentIndex(0);
        }
        cb_bhstyleChange();
    });
    // Switching toggles both radio buttons, one off and one on; reacting to the one turned on
    // fills the grid once.
    connect(rb_show_zh, &QRadioButton::toggled, this, [this](bool on) {
        if (on) fill_grid();
    });
    connect(rb_show_zhspec, &QRadioButton::toggled, this, [this](bool on) {
        if (on) fill_grid();
    });
}

void Tf_bh::run(const transform_request&) {
    // Checked before the window is created or shown, so a refused zone leaves the transform in
    // force as it is.
    if (!transform_fits_zone()) {
        show_message(transform_digit_game_text);
        return;
    }
    shared_instance<Tf_bh>()->exec();
}

// The selection is cleared and the combo set to the transform in force before the rebuild, and the
// rebuild comes before the base class handles the show.
void Tf_bh::showEvent(QShowEvent* event) {
    prepare_show();
    {
        const QSignalBlocker block(cb_bhstyle);
        // An index past the end of the list is held at the last item: with 10 items, 12 selects
        // index 9.
        cb_bhstyle->setCurrentIndex(std::min<int>(data_transform_index, cb_bhstyle->count() - 1));
    }
    cb_bhstyleChange();
    shared_dialog::showEvent(event);
}

// The selected numbers are taken out before the transform changes and put back before the refill,
// so the grid is drawn with its selection row. Text that is no number or is below 1 leaves
// transform, selection and grid alone.
void Tf_bh::cb_bhstyleChange() {
    const std::optional<int32_t> parameter = transform_combo_number(cb_bh_accord);
    if (!parameter || *parameter < 1) return;  // a text being typed
    shown_parameter_ = *parameter;
    std::vector<int32_t> selected = grid_.selected_numbers();
    guarded([&] {
        // A refused transform puts the combo back on its first item; the block stops that from
        // calling this method again from within itself.
        if (!change_transform(cb_bhstyle->currentIndex(), *parameter, selected)) {
            const QSignalBlocker block(cb_bhstyle);
            cb_bhstyle->setCurrentIndex(0);
        }
    });
    grid_.select(selected);
    fill_grid();
}

bool Tf_bh::shows_extra() const { return rb_show_zhspec->isChecked(); }

// Text that is no number counts as 1, so the up arrow gives 2 and the down arrow does nothing. At
// either limit the clamped value equals the current one and no rebuild follows.
void Tf_bh::step_parameter(int by) {
    const int32_t now = transform_combo_number(cb_bh_accord).value_or(1);
    const int32_t next = std::clamp(now + by, 1, transform_parameter_max);
    if (next == now) return;
    {
        const QSignalBlocker block(cb_bh_accord);
        // The arrows can step beyond the listed items, since typed values may go up to
        // transform_parameter_max; a number that is not in the list is written as edit text
        // instead.
        const int at = cb_bh_accord->findText(QString::number(next));
        if (at >= 0)
            cb_bh_accord->setCurrentIndex(at);
        else
            cb_bh_accord->setEditText(QString::number(next));
    }
    cb_bhstyleChange();
}

void Tf_bh::b_dyzClick() {
    // The first choice is the data as drawn, for which there are no transformed values to trace
    // back.
    if (ss(cb_bhstyle->currentText()) == transform_original_item) {
        show_message(transform_no_values_text);
        return;
    }
    shared_instance<Tf_dyz>()->exec();
}

std::string Tf_bh::export_text() {
    // A lottery type without a label of its own is asked about as 蓝号; the yes or no answer goes to
    // transform_export_text.
    std::string label = lottery_types.at(cur_lottery_type).extra_label;
    if (label.empty()) label = "蓝号";
    return transform_export_text(ask_yes_no("是否有" + label + "？", "选择"));
}

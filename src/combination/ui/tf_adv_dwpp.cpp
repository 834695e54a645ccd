/*
 * Lays out the value controls for one digit text per position, a check list of match counts and a
 * keep-or-remove choice, and binds them to the adv_dwpp model that the frame owns. Typing goes
 * straight into the model, while button clicks run a model step through act(), which then redraws
 * all controls. The way back from model to screen is show_controls().
 */
#include "combination/ui/tf_adv_dwpp.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "combination/ui/check_list_box.h"
#include "platform/ui/qt_text.h"

Tf_adv_dwpp::Tf_adv_dwpp(QWidget* owner) : Tf_adv_frame(std::make_unique<adv_dwpp>(), "f_adv_dwpp", owner) {
    QWidget* page = value_page();
    auto* GroupBox1 = named(new QGroupBox("选择匹配号码", page), "GroupBox1");
    auto* grid = new QGridLayout(GroupBox1);
    constexpr std::array<const char*, 3> labels{"百位", "十位", "个位"};
    constexpr std::array<const char*, 3> edit_names{"e_bai", "e_shi", "e_ge"};
    constexpr std::array<const char*, 3> pick_names{"Button4", "Button5", "Button6"};
    for (int p = 0; p < 3; ++p) {
        const auto i = static_cast<std::size_t>(p);
        edits_[i] = named(new QLineEdit(GroupBox1), edit_names[i]);
        edits_[i]->setMinimumWidth(120);
        auto* pick = button("选号", pick_names[i], GroupBox1);
        grid->addWidget(new QLabel(labels[i], GroupBox1), p, 0);
        grid->addWidget(edits_[i], p, 1);
        grid->addWidget(pick, p, 2);
        // Stores the text without act(), as a redraw is not needed when the edit is itself the
        // source of the change. The lambda copies i, because the loop variable is gone when the
        // signal arrives.
        connect(edits_[i], &QLineEdit::textChanged, this,
                [this, i](const QString& t) { m().positions[i] = t.toStdString(); });
        connect(pick, &QPushButton::clicked, this, [this, p] { act([this, p] { m().pick_digits(p); }); });
    }
    const tick_buttons_row ticks = acting_tick_buttons(
        GroupBox1, {"Button1", "Button2", "Button3"},
        {[this] { m().all_digits(); }, [this] { m().no_digits(); }, [this] { m().other_digits(); }});
    auto* edit_buttons = new QHBoxLayout;
    for (QPushButton* b : ticks) edit_buttons->addWidget(b);
    grid->addLayout(edit_buttons, 3, 0, 1, 3);

    clb_gs = named(new check_list_box(m().counts(), 4, page), "clb_gs");
    clb_gs->fit(240, 1);
    auto* b_dr = button("导入文件  ", "b_dr", page);

    value_area()->addWidget(GroupBox1);
    value_area()->addWidget(named(new QLabel("［匹配个数］", page), "Label8"));
    value_area()->addWidget(clb_gs);
    value_area()->addWidget(keep_choice("［过滤操作］", m().retain));
    value_area()->addWidget(b_dr, 0, Qt::AlignLeft);
    value_area()->addStretch(1);

    connect(b_dr, &QPushButton::clicked, this, [this] { act([this] { m().import_bets(); }); });
    // Must come last: refresh() reaches show_controls(), which uses the edits, clb_gs and the
    // radio buttons that keep_choice() creates.
    refresh();
}

std::optional<adv_condition> Tf_adv_dwpp::run(const adv_condition& handed_in) {
    return modal_call::run<Tf_adv_dwpp>(handed_in);
}

void Tf_adv_dwpp::show_controls() {
    for (std::size_t i = 0; i < edits_.size(); ++i) {
        // An equal text is skipped because setText() would move the cursor to the end and drop the
        // undo history.
        if (edits_[i]->text().toStdString() == m().positions[i]) continue;
        // Without the block, setText() would emit textChanged and write the model's own value back
        // into it.
        const QSignalBlocker block(edits_[i]);
        edits_[i]->setText(q(m().positions[i]));
    }
    clb_gs->redraw();
    show_keep_choice(m().retain);
}

void Tf_adv_dwpp::shown() { edits_[0]->setFocus(); }

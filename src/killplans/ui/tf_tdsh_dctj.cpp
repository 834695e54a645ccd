/*
 * Fills each plan it is asked for in the 不定位杀号 tab with random formulas, has the page evaluate it
 * and hands the resulting grid to run_random_pass_statistics, whose lines go into the memo. The
 * whole run takes place inside the start click, which calls back through hooks for output,
 * evaluation and the stop request. Formulas change in the page's model at once, but are written
 * only when the dialog closes. stop_requested_ and randomised_ link the click handlers, the hooks
 * and done().
 */
#include "killplans/ui/tf_tdsh_dctj.h"

#include <algorithm>

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "killplans/plan_optimise.h"
#include "killplans/random_pass_statistics.h"
#include "killplans/random_plan_formula.h"
#include "killplans/row_frequency.h"
#include "killplans/ui/plan_indicator_picker.h"
#include "killplans/ui/page_dialog.h"
#include "killplans/ui/plan_tab_panel.h"
#include "killplans/ui/statistics_result_save.h"
#include "killplans/ui/tdsh_frame_registry.h"
#include "killplans/ui/tf_tdsh.h"
#include "platform/errors.h"
#include "platform/messages.h"
#include "platform/ui/named_widgets.h"
#include "platform/ui/qt_text.h"
#include "store/lottery_types.h"

Tf_tdsh_dctj::Tf_tdsh_dctj(Tf_tdsh& page, QWidget* parent) : QDialog(parent), page_(page) {
    setObjectName("f_tdsh_dctj");
    setWindowTitle(q("随机统计演绎（由于涉及对方案的随机化操作，原有方案将会发生改变）"));
    auto* box = new QGroupBox(q("统计方式"), this);
    const auto edit = [box](const char* name, const char* text) {
        auto* e = named(new QLineEdit(q(text), box), name);
        e->setMaximumWidth(60);
        return e;
    };
    combo_fa_from = number_range_combo(this, "combo_fa_from", 1, 10, 1);
    combo_fa_to = number_range_combo(this, "combo_fa_to", 1, 10, 5);
    cb_gsgs = number_range_combo(this, "cb_gsgs", 1, 60, 60);
    e_cs = edit("e_cs", "5");
    e_tjqs = edit("e_tjqs", "1");
    e_1_csfrom = edit("e_1_csfrom", "8");
    e_1_csto = edit("e_1_csto", "100");
    e_2_csfrom = edit("e_2_csfrom", "1");
    e_2_csto = edit("e_2_csto", "100");
    e_3_csfrom = edit("e_3_csfrom", "2");
    e_3_csto = edit("e_3_csto", "100");
    b_starttj = button("开始统计", "b_starttj", this);
    b_stop = button("停止统计", "b_stop", this);
    b_stop->setEnabled(false);
    b_save = button("保存结果", "b_save", this);
    // Sets both pointers, which have no value until then, so it must come before they are added to
    // the grid below.
    add_hidden_indicator_box(box, cb_gszb, b_gszb_select);
    m_tj = named(new QPlainTextEdit(this), "m_tj");
    m_tj->setReadOnly(true);

    // The layout belongs to the group box, so widgets created with the dialog as parent become
    // children of the box when added.
    auto* grid = new QGridLayout(box);
    const auto label = [box](const char* text) { return new QLabel(q(text), box); };
    grid->addWidget(label("方案"), 0, 0);
    grid->addWidget(combo_fa_from, 0, 1);
    grid->addWidget(label("至"), 0, 2);
    grid->addWidget(combo_fa_to, 0, 3);
    grid->addWidget(label("使用公式个数"), 0, 4);
    grid->addWidget(cb_gsgs, 0, 5);
    grid->addWidget(label("随机次数"), 0, 6);
    grid->addWidget(e_cs, 0, 7);
    grid->addWidget(label("统计最后"), 1, 0);
    grid->addWidget(e_tjqs, 1, 1);
    grid->addWidget(label("期（包括预测期）"), 1, 2, 1, 3);
    const std::array<std::array<QLineEdit*, 2>, 3> ranges{
        {{e_1_csfrom, e_1_csto}, {e_2_csfrom, e_2_csto}, {e_3_csfrom, e_3_csto}}};
    const std::array<const char*, 3> texts{
        "<=第一轮统计提取号码要求次数<=", "<=第二轮统计提取号码要求次数<=", "<=第三轮统计提取号码要求次数<="};
    // Round i takes grid row 2 + i: the first round is row 2 and the third row 4, which leaves row
    // 5 to the indicator box.
    for (int i = 0; i < 3; ++i) {
        grid->addWidget(ranges[static_cast<std::size_t>(i)][0], 2 + i, 0);
        grid->addWidget(label(texts[static_cast<std::size_t>(i)]), 2 + i, 1, 1, 4);
        grid->addWidget(ranges[static_cast<std::size_t>(i)][1], 2 + i, 5);
    }
    grid->addWidget(b_starttj, 1, 6, 1, 2);
    grid->addWidget(b_stop, 2, 6, 1, 2);
    grid->addWidget(b_save, 3, 6, 1, 2);
    grid->addWidget(cb_gszb, 5, 0, 1, 5);
    grid->addWidget(b_gszb_select, 5, 5);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addWidget(m_tj, 1);
    connect(b_starttj, &QPushButton::clicked, this, [this] { b_starttjClick(); });
    connect(b_stop, &QPushButton::clicked, this, [this] { b_stopClick(); });
    connect(b_save, &QPushButton::clicked, this, [this] { b_saveClick(); });
    resize(760, 560);
}

void Tf_tdsh_dctj::b_starttjClick() {
    plan_tab_panel* p = page_.panel(plan_kind::hmsh);
    // A stop or an earlier closing leaves the flag set, and the dialog is reused; without this
    // reset the next run would be told to stop at its first query.
    stop_requested_ = false;
    random_pass_request request;
    try {
        // Plans count from 1 in the request and from 0 in the combo and the plan table: index 2 is
        // plan 3, and the evaluate hook turns it back into row 2. This holds only while the
        // combo's list starts at 1.
        request.plan_from = combo_fa_from->currentIndex() + 1;
        request.plan_to = combo_fa_to->currentIndex() + 1;
        request.formulas = ss(cb_gsgs->currentText());
        request.passes = plan_cell_whole_number(ss(e_cs->text()));
        request.last_rows = plan_cell_whole_number(ss(e_tjqs->text()));
        request.code = optimise_indicator_code(ss(cb_gszb->text()));
        request.n = p->choices().rows_from_start;
        // The bounds are passed on as entered, with no number conversion here, unlike the passes
        // and last rows above.
        request.first_from = ss(e_1_csfrom->text()), request.first_to = ss(e_1_csto->text());
        request.second_from = ss(e_2_csfrom->text()), request.second_to = ss(e_2_csto->text());
        request.third_from = ss(e_3_csfrom->text()), request.third_to = ss(e_3_csto->text());
        request.two_digits = lottery_types[cur_lottery_type].lotto_style == 1;
    } catch (const orvanta_error& e) {
        show_message(e.what());
        return;
    }
    // The stop hook processes events during the run, so a second click on start would otherwise
    // begin a run inside this one.
    b_starttj->setEnabled(false);
    b_stop->setEnabled(true);
    // The memo and the tab change only once the parameters passed, with the first line.
    bool started = false;
    // The hooks hold a reference to the local started, so they must not be kept or called after
    // this function returns.
    random_pass_hooks hooks;
    hooks.line = [this, p, &started](const std::string& line) {
        if (!started) {
            started = true;
            m_tj->clear();
            // The tab takes the count as if typed there: kept, and refused when its list lacks it.
            p->enter_formula_count(cb_gsgs->currentText());
        }
        m_tj->appendPlainText(q(line));
    };
    hooks.evaluate = [this, p](int32_t plan, int32_t) -> const plan_grid* {
        plan_table& table = page_.model().tables().of(plan_kind::hmsh);
        // Every slot of the plan is overwritten, whatever number of formulas was chosen for the
        // statistics; the former formulas of that plan are lost from the model.
        for (int i = 0; i < table.slot_count(); ++i)
            table.at(plan - 1, i) = "[q]" + random_plan_formula(main_min, main_max, plan_random_engine());
        randomised_ = true;
        // With the range 3 to 3, the first pass may have to switch to plan 3, while later passes
        // find it chosen already and take the other branch.
        if (p->choices().plan != plan - 1) {
            page_.choose_plan(plan_kind::hmsh, plan - 1);  // shows the formula and evaluates
        } else {
            // The plan stays the same but its formulas are new, so the edit and the grid have to
            // be renewed explicitly; otherwise the statistics would read the previous pass.
            page_.model().show_formula(plan_kind::hmsh);
            page_.evaluate(plan_kind::hmsh);
        }
        // This is the address of the tab's own grid, not a copy, so it must be read before the
        // next plan is evaluated in the same tab.
        return &p->shown_grid();
    };
    hooks.stop_requested = [this] {
        // The run occupies the GUI thread; without this call a click on stop or a closing of the
        // dialog would not be handled until the run had ended.
        QCoreApplication::processEvents();
        return stop_requested_;
    };
    try {
        run_random_pass_statistics(request, hooks);
    } catch (const orvanta_error& e) {
        show_message(e.what());
    }
    // Reached after a complete run, a stop and a reported error alike, so the buttons return to
    // their idle state in each case.
    b_starttj->setEnabled(true);
    b_stop->setEnabled(false);
}

void Tf_tdsh_dctj::b_saveClick() { save_statistics_result(*m_tj); }

void Tf_tdsh_dctj::done(int result) {
    // Closing by the window button or Escape also arrives here, possibly from within a run's event
    // processing, so the run is asked to end first.
    stop_requested_ = true;
    // Without a randomised plan since the last closing nothing is written, so opening and closing
    // the dialog leaves the plan file alone.
    if (randomised_) page_.model().save_formula(plan_kind::hmsh);
    randomised_ = false;
    QDialog::done(result);
}

void register_random_pass_statistics() {
    // Only the callback is stored here; exec() returns once the dialog has closed, which is after
    // done() has written the plans.
    tdsh_commands().set(tdsh_command_id::b_hmsh_dctj, [](Tf_tdsh& page) {
        Tf_tdsh_dctj& dialog = page_dialog<Tf_tdsh_dctj>(page);
        dialog.exec();
    });
}

/*
 * Counts over a span of plans on the page's selfsh tab how often values are killed, and shows the
 * count as text or passes a per-draw series to the analysis window. Both uses begin with the same
 * routine, which checks the fields, steps the page through the plans and feeds the grid of each to
 * a multi_plan_counter. The page does the evaluating, so a count visibly moves its tab. The value
 * range is not entered here: the opener has to set it before the dialog runs, which the command
 * registered at the end does on each press.
 */
#include "killplans/ui/tf_sh_pltj.h"

#include <algorithm>

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "formula/lent_work_set.h"
#include "killplans/multi_plan_statistics.h"
#include "killplans/row_frequency.h"
#include "killplans/ui/plan_indicator_picker.h"
#include "killplans/ui/page_dialog.h"
#include "killplans/kill_transfers.h"
#include "killplans/ui/plan_tab_panel.h"
#include "killplans/ui/statistics_result_save.h"
#include "killplans/ui/tdsh_frame_registry.h"
#include "killplans/ui/tf_tdsh.h"
#include "platform/errors.h"
#include "platform/messages.h"
#include "platform/ui/named_widgets.h"
#include "platform/ui/qt_text.h"
#include "shell/dialog_requests.h"
#include "store/lottery_types.h"
#include "store/tdm_record.h"

namespace {

// The field between the two frequency edits, as its label names it.
constexpr const char* multi_plan_count_field = "统计号码要求频率次数";

}  // namespace

// Keeps a reference to the page, which therefore has to outlive the dialog.
Tf_sh_pltj::Tf_sh_pltj(Tf_tdsh& page, QWidget* parent) : QDialog(parent), page_(page) {
    setObjectName("f_sh_pltj");
    setWindowTitle(q("多方案频率统计"));
    const auto edit = [this](const char* name, const char* text) {
        auto* e = named(new QLineEdit(q(text), this), name);
        e->setMaximumWidth(60);
        return e;
    };
    combo_fa_from = number_range_combo(this, "combo_fa_from", 1, 10, 1);
    combo_fa_to = number_range_combo(this, "combo_fa_to", 1, 10, 10);
    cb_gsgs = number_range_combo(this, "cb_gsgs", 1, 100, 10);
    // Editable, so the text and not the index is read later. A typed count still has to be one
    // that the tab's own list offers.
    cb_gsgs->setEditable(true);
    cb_gsgs->setCurrentText("10");
    e_tjq = edit("e_tjq", "5");
    rb_tjcs = named(new QRadioButton(this), "rb_tjcs");
    rb_tjcs->setChecked(true);
    rb_onlyhighest = named(new QRadioButton(q("只统计方案中最高频率的号"), this), "rb_onlyhighest");
    e_tjcs_from = edit("e_tjcs_from", "2");
    e_tjcs_to = edit("e_tjcs_to", "100");
    auto* start = button("开始统计", "b_starttj", this);
    b_save = button("保存结果", "b_save", this);
    b_hitory = button("历史错误次数   ", "b_hitory", this);
    add_hidden_indicator_box(this, cb_gszb, b_gszb_select);
    m_tj = named(new QPlainTextEdit(this), "m_tj");
    m_tj->setReadOnly(true);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(q("方案"), this), 0, 0);
    grid->addWidget(combo_fa_from, 0, 1);
    grid->addWidget(new QLabel(q("至"), this), 0, 2);
    grid->addWidget(combo_fa_to, 0, 3);
    grid->addWidget(new QLabel(q("使用公式个数"), this), 0, 4);
    grid->addWidget(cb_gsgs, 0, 5);
    grid->addWidget(new QLabel(q("统计最后"), this), 0, 6);
    grid->addWidget(e_tjq, 0, 7);
    grid->addWidget(new QLabel(q("期（包括预测期）"), this), 0, 8);
    auto* counts = new QHBoxLayout;
    counts->addWidget(rb_tjcs);
    counts->addWidget(e_tjcs_from);
    counts->addWidget(new QLabel(q("<=统计号码要求频率次数<="), this));
    counts->addWidget(e_tjcs_to);
    counts->addSpacing(12);
    counts->addWidget(rb_onlyhighest);
    counts->addStretch();
    counts->addWidget(start);
    auto* actions = new QHBoxLayout;
    actions->addWidget(cb_gszb);
    actions->addWidget(b_gszb_select);
    actions->addStretch();
    actions->addWidget(b_hitory);
    actions->addWidget(b_save);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(counts);
    layout->addLayout(actions);
    layout->addWidget(m_tj);
    connect(start, &QPushButton::clicked, this, [this] { b_starttjClick(); });
    connect(b_hitory, &QPushButton::clicked, this, [this] { b_hitoryClick(); });
    connect(b_save, &QPushButton::clicked, this, [this] { b_saveClick(); });
    resize(760, 520);
}

// Works in three stages: read and check the fields, have the tab accept the formula count, then
// evaluate plan after plan and add its grid. An empty result means that the count was refused or
// an error was shown, so callers just return. The tab is left on the last plan counted, because
// choose_plan() changes and stores the page's choice.
std::optional<multi_plan_counter> Tf_sh_pltj::counted_plans() {
    plan_tab_panel* p = page_.panel(plan_kind::selfsh);
    try {
        multi_plan_request request;
        request.last_rows = field_whole_number("统计最后的期数", ss(e_tjq->text()));
        request.formulas = field_whole_number("使用公式个数", ss(cb_gsgs->currentText()));
        request.value_from = value_from;
        request.value_to = value_to;
        request.only_highest = rb_onlyhighest->isChecked();
        request.count_from = field_whole_number(multi_plan_count_field, ss(e_tjcs_from->text()));
        request.count_to = field_whole_number(multi_plan_count_field, ss(e_tjcs_to->text()));
        // The combos list 1 to 10 from index 0, so index + 1 is the plan number. If the first
        // number is above the second, the loop below does not run and the counter comes back with
        // no plan added.
        const int32_t from = combo_fa_from->currentIndex() + 1;
        const int32_t to = combo_fa_to->currentIndex() + 1;
        multi_plan_counter counter(request);  // the range checked before any plan runs
        // The tab takes the count as if typed there: kept, and refused when its list lacks it.
        if (!p->enter_formula_count(cb_gsgs->currentText())) return std::nullopt;
        // Stands after the checks, so a refused parameter leaves the previous result in the memo.
        m_tj->clear();
        // Set once before the loop, so that the plans are evaluated over the same last rows and
        // their grids can be counted together.
        p->show_last_draws(request.last_rows);
        for (int32_t plan = from; plan <= to; ++plan) {
            // The panel counts plans from 0 and the loop from 1: plan 3 is index 2. choose_plan()
            // already evaluates, so the other branch evaluates directly when the tab is on that
            // plan; either way one pass makes one evaluation call.
            if (p->choices().plan != plan - 1)
                page_.choose_plan(plan_kind::selfsh, plan - 1);  // evaluates the plan
            else
                page_.evaluate(plan_kind::selfsh);
            // Has to follow the evaluation at once, as the next pass replaces what the tab shows.
            counter.add_plan(p->shown_grid());
        }
        return counter;
    } catch (const orvanta_error& e) {
        show_message(e.what());
        return std::nullopt;
    }
}

// On an empty counter it returns and says nothing more, the user having been told already;
// otherwise the memo's text is replaced as a whole.
void Tf_sh_pltj::b_starttjClick() {
    const std::optional<multi_plan_counter> counter = counted_plans();
    if (!counter) return;
    QStringList text;
    for (const std::string& line : counter->lines()) text << q(line);
    m_tj->setPlainText(text.join('\n'));
}

void Tf_sh_pltj::b_hitoryClick() {
    const std::optional<multi_plan_counter> counter = counted_plans();
    if (!counter) return;
    multi_plan_history history;
    // The history is computed before work_set is lent, so a failure here ends the command with the
    // draws' table untouched.
    try {
        history = multi_plan_killed_history(counter->records(), work_main_count);
    } catch (const orvanta_error& e) {
        show_message(e.what());
        return;
    }
    try {
        // The draws' rows stand in work_set while the window shows them; it is rebuilt when the
        // loan ends, also when the window raises, before the message below.
        lent_work_set rows;
        // Appends one row per issue in the order of history.issues; finish() closes the table
        // before the analysis window reads it.
        for (const int32_t issue : history.issues) rows.append(issue, {-1}, tdm_field_count);
        rows.finish();
        // The request is made while rows is still in scope, since the window works on the lent
        // table. The scale starts at 0, a draw on which no plan killed the value: with a highest
        // count of 4 it is 0 to 4.
        ask(series_analysis_request{.values = history.killed,
                                    .caption = "多方案频率统计杀错所在次数",
                                    .formula_text = std::string(),
                                    .range = series_range{0, history.highest}});
    } catch (const orvanta_error& e) {
        show_message(e.what());
    }
}

void Tf_sh_pltj::b_saveClick() { save_statistics_result(*m_tj); }

// Installs the handler that the page's multi-plan button runs through the command table. Until
// this has been called, that command has no handler from here.
void register_multi_plan_statistics() {
    tdsh_commands().set(tdsh_command_id::b_selfsh_pltj, [](Tf_tdsh& page) {
        // The value range comes from the loaded file; without one there are no plans to count.
        if (!page.model().selfsh_file()) {
            show_message(selfsh_no_file_text);
            return;
        }
        Tf_sh_pltj& dialog = page_dialog<Tf_sh_pltj>(page);
        // Finds the page's read-only range edits by object name, so renaming them there would make
        // this return 0 for both ends without any message.
        const auto range_end = [&](const char* name) {
            const QLineEdit* e = page.findChild<QLineEdit*>(name);
            return e ? plan_cell_whole_number(ss(e->text())) : 0;
        };
        // Set anew on each press, because the dialog object is kept and another file may have been
        // loaded since.
        dialog.value_from = range_end("e_qzfrom");
        dialog.value_to = range_end("e_qzto");
        dialog.plan_index = page.panel(plan_kind::selfsh)->choices().plan;
        dialog.exec();
    });
}

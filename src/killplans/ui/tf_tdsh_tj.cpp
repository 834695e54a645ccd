/*
 * Counts over the grid that the 不定位杀号 tab currently shows, without evaluating the plan again. The
 * entry fields and the tab's own choices are gathered into one request, multi_period_statistics
 * turns it into lines, and the memo shows them. The count runs on each showing and again on the
 * start button.
 */
#include "killplans/ui/tf_tdsh_tj.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "killplans/plan_statistics.h"
#include "killplans/row_frequency.h"
#include "killplans/ui/page_dialog.h"
#include "killplans/ui/plan_tab_panel.h"
#include "killplans/ui/tdsh_frame_registry.h"
#include "killplans/ui/tf_tdsh.h"
#include "platform/errors.h"
#include "platform/messages.h"
#include "platform/ui/qt_text.h"
#include "store/lottery_types.h"

Tf_tdsh_tj::Tf_tdsh_tj(Tf_tdsh& page, QWidget* parent) : QDialog(parent), page_(page) {
    setObjectName("f_tdsh_tj");
    setWindowTitle(q("统计"));
    const auto edit = [this](const char* name, const char* text) {
        auto* e = named(new QLineEdit(q(text), this), name);
        e->setMaximumWidth(60);
        return e;
    };
    e_tjqs = edit("e_tjqs", "5");
    e_tjcs_from = edit("e_tjcs_from", "2");
    e_tjcs_to = edit("e_tjcs_to", "100");
    auto* start = button("开始统计", "b_starttj", this);
    m_tj = named(new QPlainTextEdit(this), "m_tj");
    m_tj->setReadOnly(true);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(q("最后"), this));
    row->addWidget(e_tjqs);
    row->addWidget(new QLabel(q("期（包括预测期）"), this));
    row->addSpacing(12);
    row->addWidget(e_tjcs_from);
    row->addWidget(new QLabel(q("<=每一期统计提取号码要求次数<="), this));
    row->addWidget(e_tjcs_to);
    row->addStretch();
    row->addWidget(start);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(m_tj);
    connect(start, &QPushButton::clicked, this, [this] { b_starttjClick(); });
    resize(720, 480);
}

// The dialog outlives its closing while the tab's grid may change, so the count is repeated here;
// otherwise the memo would show the result for an older grid. A bad value left in a field brings
// its message again at once.
void Tf_tdsh_tj::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    b_starttjClick();
}

void Tf_tdsh_tj::b_starttjClick() {
    const plan_tab_panel* p = page_.panel(plan_kind::hmsh);
    try {
        multi_period_request request;
        request.last_rows = field_whole_number("统计最后的期数", ss(e_tjqs->text()));
        request.count_from = field_whole_number("每一期统计提取号码要求次数", ss(e_tjcs_from->text()));
        request.count_to = field_whole_number("每一期统计提取号码要求次数", ss(e_tjcs_to->text()));
        // The formula count and the start row come from the tab, not from this dialog, so a change
        // there takes effect at the next count.
        const plan_tab_choices c = p->choices();
        request.formulas = plan_cell_whole_number(c.formula_count);
        request.n = c.rows_from_start;
        request.two_digits = lottery_types[cur_lottery_type].lotto_style == 1;
        const std::vector<std::string> lines = multi_period_statistics(p->shown_grid(), request);
        // One text, so that empty lines (a row with no number in range) keep their place.
        QStringList text;
        for (const std::string& line : lines) text << q(line);
        // The text is replaced only after the parsing and counting that may throw, so after an
        // error the memo keeps its former content.
        m_tj->setPlainText(text.join('\n'));
    } catch (const orvanta_error& e) {
        show_message(e.what());
    }
}

void register_period_statistics() {
    tdsh_commands().set(tdsh_command_id::b_hmsh_tj, [](Tf_tdsh& page) {
        Tf_tdsh_tj& dialog = page_dialog<Tf_tdsh_tj>(page);
        dialog.exec();
    });
}

/*
 * Creates the range controls of the plan dialogs and fills the two issue combos from work_set. The
 * row functions hand the new widgets back through their reference parameters, so
 * add_search_range_row has to run before fill_search_range can be given its combos.
 */
#include "killplans/ui/search_range_combos.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QString>

#include "killplans/plan_optimise.h"
#include "platform/ui/fixed_width_edit.h"
#include "platform/ui/named_widgets.h"
#include "platform/ui/qt_text.h"
#include "store/draw_tables.h"

void fill_search_range(QComboBox* from, QComboBox* to) {
    from->clear();
    to->clear();
    // Records count from 1 and combo items from 0, so record r becomes item r - 1 in both boxes.
    for (int32_t r = 1; r <= work_set.record_count(); ++r) {
        const QString issue = QString::number(work_set.row(r).fields[0]);
        from->addItem(issue);
        to->addItem(issue);
    }
    from->setCurrentIndex(search_range_first_item(from->count()));
    // Without records this is index -1, which leaves nothing chosen.
    to->setCurrentIndex(to->count() - 1);
}

void add_value_range_rows(QWidget* dialog, QGridLayout* grid, int& row, QLineEdit*& back_issues, QLineEdit*& from,
                          QLineEdit*& to) {
    back_issues = fixed_width_edit(dialog, "e_hsqs", 48, q("6"));
    grid->addWidget(caption_label("回溯期数：", dialog), row, 0);
    grid->addWidget(back_issues, row, 1);
    // Only the last widget of a line advances row: starting at 0, the caller gets 2 back.
    grid->addWidget(caption_label("期", dialog), row++, 2);

    from = fixed_width_edit(dialog, "e_qzfrom", 80, q("1"));
    to = fixed_width_edit(dialog, "e_qzto", 80, q("10"));
    grid->addWidget(from, row, 0);
    grid->addWidget(caption_label("=<取值范围<=", dialog), row, 1, 1, 2);
    grid->addWidget(to, row++, 3);
}

void add_search_range_row(QWidget* dialog, QGridLayout* grid, int row, QComboBox*& from, QComboBox*& to) {
    from = named(new QComboBox(dialog), "cb_ssfw_from");
    to = named(new QComboBox(dialog), "cb_ssfw_to");
    for (QComboBox* c : {from, to}) {
        c->setMinimumContentsLength(8);
        // The width follows the eight characters set above, not the items, so filling the box
        // later does not widen it.
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    }
    grid->addWidget(from, row, 0);
    grid->addWidget(caption_label("=<搜索范围<=", dialog), row, 1, 1, 2);
    grid->addWidget(to, row, 3);
}

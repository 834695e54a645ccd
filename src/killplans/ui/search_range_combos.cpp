#include "killplans/ui/search_range_combos.h"

#include <QComboBox>
#include <QString>

#include "killplans/plan_optimise.h"
#include "store/draw_tables.h"

void fill_search_range(QComboBox* from, QComboBox* to) {
    from->clear();
    to->clear();
    for (int32_t r = 1; r <= work_set.record_count(); ++r) {
        const QString issue = QString::number(work_set.row(r).fields[0]);
        from->addItem(issue);
        to->addItem(issue);
    }
    from->setCurrentIndex(search_range_first_item(from->count()));
    to->setCurrentIndex(to->count() - 1);
}

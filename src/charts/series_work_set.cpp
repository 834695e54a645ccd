/*
 * Replaces the rows of the shared working set with the given draws for the object's lifetime;
 * field 0 takes the issue and number i goes to field i + 1.
 */
#include "charts/series_work_set.h"

#include <exception>

#include "formula/evaluation_context.h"
#include "platform/messages.h"
#include "store/draw_tables.h"

series_rows_in_work_set::series_rows_in_work_set(const std::vector<association_draw>& draws) {
    work_set.clear(false);
    for (const association_draw& d : draws) {
        work_set.append();
        work_set.set_field(0, d.issue);
        for (std::size_t i = 0; i < d.numbers.size(); ++i) work_set.set_field(static_cast<int>(i) + 1, d.numbers[i]);
    }
    work_set.post();
    work_set.last();
}

series_rows_in_work_set::~series_rows_in_work_set() {
    // An exception leaving a destructor would end the program.
    try {
        rebuild_work_set_and_context();
    } catch (const std::exception& e) {
        show_message(e.what());
    }
}

/*
 * Empties the global work_set on construction, takes rows through append and finish, and refills
 * it on destruction, so two loans must not overlap.
 */
#include "formula/lent_work_set.h"

#include <exception>

#include "formula/evaluation_context.h"
#include "platform/messages.h"
#include "store/draw_tables.h"

lent_work_set::lent_work_set() { work_set.clear(false); }

lent_work_set::~lent_work_set() {
    try {
        rebuild_work_set_and_context();
    } catch (const std::exception& e) {
        show_message(e.what());
    }
}

void lent_work_set::append(int32_t issue, const std::vector<int32_t>& values, int32_t field_limit) {
    work_set.append();
    work_set.set_field(0, issue);
    // Value i goes to field i + 1: a field_limit of 4 fills fields 1..3 and drops further values.
    for (std::size_t i = 0; i < values.size() && static_cast<int32_t>(i) + 1 < field_limit; ++i)
        work_set.set_field(static_cast<int>(i) + 1, values[i]);
}

void lent_work_set::finish() {
    work_set.post();
    work_set.last();
}

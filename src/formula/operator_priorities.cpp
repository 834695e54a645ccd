/*
 * Keeps one process-wide operator table, created empty on first use; until
 * fill_operator_priorities has run, operator_priority finds no operators.
 */
#include "formula/operator_priorities.h"

#include <string>

tdictionary& operator_priorities() {
    static tdictionary value;
    return value;
}

void fill_operator_priorities() {
    struct entry {
        const char* name;
        int32_t priority;
    };
    // No operator has priority 2; the comparisons sit between the bitwise and the additive ones.
    static constexpr entry table[] = {
        {"&", 0}, {"#", 0}, {"^", 0}, {">", 1}, {"<", 1}, {"=", 1},
        {"+", 3}, {"-", 3}, {"*", 4}, {"/", 4}, {"%", 4}, {"!", 4},
    };
    operator_priorities() = tdictionary{};
    for (const entry& e : table) operator_priorities().add(e.name, e.priority);
}

bool operator_priority(char c, int32_t& priority) {
    const std::string key(1, c);
    // A miss leaves priority untouched, so the caller must test the result before reading it.
    if (!operator_priorities().contains(key)) return false;
    priority = operator_priorities().value_of(key);
    return true;
}

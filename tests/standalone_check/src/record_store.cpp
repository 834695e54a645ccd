/*
 * Defines the shared record and the issue's text form; <string> stands first because names.h needs
 * it.
 */
#include <string>

#include "names.h"
#include "record.h"
#include "record_list.h"

// The record is a local static, so the pointer stays valid and callers must not delete it.
record* first_record() {
    static record r{2026001};
    return &r;
}
std::string name_of(int issue) { return std::to_string(issue); }

/*
 * Pairs fill the array from the front and find scans it in the same order, which makes the first
 * pair added under a name win; contains and value_of both rest on that scan.
 */
#include "store/tdictionary.h"

#include "platform/errors.h"

void tdictionary::add(const std::string& name, int32_t value) {
    if (pair_count_ >= capacity) throw range_error("字典已满（最多51项）");
    pairs_[static_cast<std::size_t>(pair_count_)] = tdicnode{name, value};
    ++pair_count_;
}

const tdicnode* tdictionary::find(const std::string& name) const {
    for (int32_t i = 0; i < pair_count_; ++i) {
        if (pairs_[static_cast<std::size_t>(i)].name == name) return &pairs_[static_cast<std::size_t>(i)];
    }
    return nullptr;
}

bool tdictionary::contains(const std::string& name) const { return find(name) != nullptr; }

int32_t tdictionary::value_of(const std::string& name) const {
    const tdicnode* pair = find(name);
    // A stored value may itself be -1, so only contains can tell it from a missing name.
    return pair ? pair->value : -1;
}

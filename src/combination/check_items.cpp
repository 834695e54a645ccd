/*
 * Keeps a check list's texts and ticks in two vectors that run in step: replacing the items
 * resizes and clears the ticks, so one index serves both. The text and index getters share one
 * walk in list order.
 */
#include "combination/check_items.h"

#include <algorithm>

void check_items::set(std::vector<std::string> texts) {
    texts_ = std::move(texts);
    ticks_.assign(texts_.size(), false);
}

void check_items::invert() { ticks_.flip(); }

bool check_items::any_ticked() const { return std::find(ticks_.begin(), ticks_.end(), true) != ticks_.end(); }

std::vector<std::size_t> check_items::ticked_indexes() const {
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < ticks_.size(); ++i)
        if (ticks_[i]) out.push_back(i);
    return out;
}

std::string check_items::ticked_texts(std::string_view separator) const {
    std::string out;
    for (const std::size_t i : ticked_indexes()) {
        // The separator waits until something is written: ticked "1" and "3" with "," give "1,3".
        if (!out.empty()) out += separator;
        out += texts_[i];
    }
    return out;
}

std::vector<std::string> number_texts(int first, int last) {
    std::vector<std::string> out;
    for (int v = first; v <= last; ++v) out.push_back(std::to_string(v));
    return out;
}

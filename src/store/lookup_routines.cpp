/*
 * Both public lookups are one search with the key and answer fields swapped, passed as member
 * pointers. search_all empties the outputs and tries the live system sets; the own sets are
 * searched only when those give no answer.
 */
#include "store/lookup_routines.h"

#include <span>

#include "store/indicator_sets.h"

namespace {

using field_of = std::string tzbcollect_node_data_type::*;

// The first set in which the first entry whose `key_field` equals key has a non-empty `answer_field`.
bool search(std::span<const tzbcollect_node> sets, const std::string& key, field_of key_field, field_of answer_field,
            std::string& answer, std::string& set_name) {
    for (const auto& set : sets) {
        std::string found;
        // The capacity test keeps the index inside entries even if entry_count is larger.
        for (int32_t i = 0; i < set.entry_count && i < tzbcollect_node::capacity; ++i) {
            const auto& e = set.entries[static_cast<std::size_t>(i)];
            if (e.*key_field == key) {
                found = e.*answer_field;
                // The first key match ends this set's scan even when its answer is empty: a later
                // duplicate in the same set is not consulted, and the search moves on to the next
                // set.
                break;
            }
        }
        if (!found.empty()) {
            answer = found;
            set_name = set.name;
            return true;
        }
    }
    return false;
}

bool search_all(const std::string& key, field_of key_field, field_of answer_field, std::string& answer,
                std::string& set_name) {
    answer.clear();
    set_name.clear();
    const auto& sets = indicator_sets;
    return search(live_sets(sets.system_sets, sets.system_count), key, key_field, answer_field, answer, set_name) ||
           search(live_sets(sets.own_sets, sets.own_count), key, key_field, answer_field, answer, set_name);
}

}  // namespace

bool find_indicator_by_code(const std::string& code, std::string& caption, std::string& set_name) {
    return search_all(code, &tzbcollect_node_data_type::code, &tzbcollect_node_data_type::caption, caption, set_name);
}

bool find_indicator_by_caption(const std::string& caption, std::string& code, std::string& set_name) {
    return search_all(caption, &tzbcollect_node_data_type::caption, &tzbcollect_node_data_type::code, code, set_name);
}

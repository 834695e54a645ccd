// The fixed codes and their functions, taken from the indicator registry, with an open-addressing
// hash index over the codes that is built at compile time, so a lookup hashes the code once and
// compares one or two entries.
#include "formula/codes/indicator_codes.h"

#include <array>
#include <cstddef>

#include "formula/codes/indicator_families.h"
#include "formula/codes/indicator_registry.h"
#include "store/evaluation_state.h"

namespace {

constexpr auto by_code = [](const indicator_entry& e) { return e.is_code(); };
constexpr auto fixed_table =
    derive_from_registry<count_in_registry(by_code), fixed_indicator>(by_code, [](const indicator_entry& e) {
        return fixed_indicator{e.code, e.fn, e.series};
    });
static_assert(fixed_table.size() == 188);

constexpr uint32_t hash_code(std::string_view code) {
    uint32_t h = 2166136261u;  // FNV-1a
    for (char c : code) {
        h ^= static_cast<uint8_t>(c);
        h *= 16777619u;
    }
    return h;
}

constexpr std::size_t index_slots = 1024;  // a power of two, well above the table size
constexpr int16_t empty_slot = -1;

constexpr std::array<int16_t, index_slots> build_index() {
    std::array<int16_t, index_slots> slots{};
    for (auto& s : slots) s = empty_slot;
    for (std::size_t i = 0; i < fixed_table.size(); ++i) {
        std::size_t s = hash_code(fixed_table[i].code) & (index_slots - 1);
        while (slots[s] != empty_slot) s = (s + 1) & (index_slots - 1);
        slots[s] = static_cast<int16_t>(i);
    }
    return slots;
}

constexpr std::array<int16_t, index_slots> code_index = build_index();

}  // namespace

const fixed_indicator* find_fixed_entry(std::string_view code) {
    std::size_t s = hash_code(code) & (index_slots - 1);
    for (int16_t i = code_index[s]; i != empty_slot; i = code_index[s]) {
        const fixed_indicator& entry = fixed_table[static_cast<std::size_t>(i)];
        if (entry.code == code) return &entry;
        s = (s + 1) & (index_slots - 1);
    }
    return nullptr;
}

indicator_fn find_fixed_indicator(std::string_view code) {
    const fixed_indicator* entry = find_fixed_entry(code);
    return entry ? entry->fn : nullptr;
}

std::span<const fixed_indicator> fixed_indicators() { return fixed_table; }

int32_t get_zb_value(std::string_view code) {
    require_evaluation_context();
    if (const indicator_fn fn = find_fixed_indicator(code)) return fn();
    int32_t value = zb_unknown_code;
    evaluate_indicator_family(code, value);
    return value;
}

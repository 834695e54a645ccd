#pragma once
// The indicator catalogue: the Chinese display name of each indicator code and the range of values
// it is expected to take. Lookups write into the one shared record zb_info.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

struct tsetaccostr {
    std::string code;          // the code last looked up
    std::string display_name;  // its Chinese name
    int32_t value_low = 0;
    int32_t value_high = 0;
};

extern tsetaccostr zb_info;

// Stores the code in zb_info and, when the code is in the catalogue (exact, case-sensitive), its
// name and range. An unknown code changes only zb_info.code; name and range keep the last answer.
void get_zb_name(std::string_view code);

// One bound of a catalogue range: a constant, or a value of the current type and play way
// (main_max + offset, main_max x work_main_count, work_main_count + offset, type_extra_max).
struct range_bound {
    enum kind_t : uint8_t { constant, main_max_plus, main_max_times_k, k_plus, extra_max };
    kind_t kind;
    int32_t value;  // the constant, or the offset
    int32_t resolve() const;
};

struct catalogue_entry {
    std::string_view code;
    std::string_view display_name;
    range_bound low;
    range_bound high;
};

// Every catalogue entry, in catalogue order (for tests and pickers).
std::span<const catalogue_entry> indicator_catalogue();

#pragma once
// The indicator catalogue: the Chinese display name of each indicator code and the range of values
// it is expected to take. Lookups write into the one shared record zb_info().
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "formula/codes/indicator_registry.h"

struct tsetaccostr {
    std::string code;          // the code last looked up
    std::string display_name;  // its Chinese name
    int32_t value_low = 0;
    int32_t value_high = 0;
};

tsetaccostr& zb_info();

// Stores the code in zb_info() and, when the code is in the catalogue (exact, case-sensitive), its
// name and range. An unknown code changes only zb_info().code; name and range keep the last answer.
void get_zb_name(std::string_view code);

struct catalogue_entry {
    std::string_view code;
    std::string_view display_name;
    range_bound low;
    range_bound high;
};

// Every catalogue entry, in catalogue order (for tests and pickers), as the registry declares them.
std::span<const catalogue_entry> indicator_catalogue();

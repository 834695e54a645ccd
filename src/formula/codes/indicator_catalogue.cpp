// The catalogue, derived from the indicator registry. Names are fixed except "f_num1", which
// follows the extra-zone label of the current lottery type.
#include "formula/codes/indicator_catalogue.h"

#include "store/lottery_types.h"
#include "platform/checked_int.h"
#include "platform/errors.h"

// Builds a table of names and value ranges at compile time and answers a lookup by copying the
// matching entry into one shared record. A bound is kept as a rule and worked out at lookup, so
// the same code can give another range once main_max or work_main_count has changed. Each lookup
// overwrites that record, so a caller must take what it needs before the next one.
tsetaccostr& zb_info() {
    static tsetaccostr value;
    return value;
}

namespace {

constexpr auto catalogued = [](const indicator_entry& e) { return e.in_catalogue(); };
constexpr auto catalogue =
    derive_from_registry<count_in_registry(catalogued), catalogue_entry>(catalogued, [](const indicator_entry& e) {
        return catalogue_entry{e.code, e.display_name, e.low, e.high};
    });
static_assert(catalogue.size() == 239);

}  // namespace

int32_t range_bound::resolve() const {
    switch (kind) {
    case main_max_plus: return checked_add(main_max, value);
    case main_max_times_k: return checked_mul(main_max, work_main_count);
    case k_plus: return checked_add(work_main_count, value);
    case extra_max: return type_extra_max;
    case constant: break;
    }
    return value;
}

std::span<const catalogue_entry> indicator_catalogue() { return catalogue; }

void get_zb_name(std::string_view code) {
    zb_info().code.assign(code);
    for (const catalogue_entry& entry : catalogue) {
        if (entry.code != code) continue;
        if (entry.code == "f_num1") {
            // The code is already stored when this throws, so the record then pairs the new code
            // with the name and range of an earlier lookup.
            if (cur_lottery_type >= lottery_type_slots) throw range_error("彩种序号超出范围");
            const std::string& label = lottery_types[cur_lottery_type].extra_label;
            zb_info().display_name = label == "副号" ? std::string("副号一") : label;
        } else {
            zb_info().display_name.assign(entry.display_name);
        }
        zb_info().value_low = entry.low.resolve();
        zb_info().value_high = entry.high.resolve();
        return;
    }
}

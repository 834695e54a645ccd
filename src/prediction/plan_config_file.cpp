/*
 * Carries the listed plan items between zhgl_ssjh_items() and an INI file. Saving completes the
 * chosen name, opens the file at that path and overwrites the item keys before writing it back.
 * Loading parses the file into a copy of the item array and assigns the copy back at the end, so
 * an exception on the way leaves the list untouched. Both sides share the section names from
 * plan_config_section and the literal keys, which must stay the same in the two functions.
 */
#include "prediction/plan_config_file.h"

#include <algorithm>
#include <cctype>

#include "platform/ini_file.h"
#include "prediction/zhgl_xml.h"
#include "prediction/zhgl_items.h"

namespace {

std::string plan_config_section(int32_t i) { return "items" + std::to_string(i); }

}  // namespace

std::string plan_config_file_name(const std::string& chosen) {
    std::string lower = chosen;
    // The unsigned char parameter keeps tolower defined for bytes of 128 and above, which Chinese
    // file names contain. Only this copy is lower-cased: "Set.INI" comes back as it is, "set" as
    // "set.ini".
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.find(".ini") == std::string::npos ? chosen + ".ini" : chosen;
}

std::string save_plan_config(const std::string& chosen) {
    const std::string path = plan_config_file_name(chosen);
    ini_file ini(path);
    const int32_t n = zhgl_item_count(zhgl_ssjh_items());
    ini.write_integer("regular", "i_items_count", n);
    for (int32_t i = 0; i < n; ++i) {
        const tzhgl_ssjh_item_data& d = zhgl_ssjh_items().data[static_cast<std::size_t>(i)];
        const std::string s = plan_config_section(i);
        ini.write_string(s, "str_ssjh_mm", d.str_ssjh_mm);
        ini.write_string(s, "str_ssjh_item_type", d.str_ssjh_item_type);
        ini.write_integer(s, "b_ssjh_style", d.b_ssjh_style);
        ini.write_integer(s, "b_ssjh_fa", d.b_ssjh_fa);
        ini.write_integer(s, "b_ssjh_fix_qsq", d.b_ssjh_fix_qsq);
        ini.write_integer(s, "i_ssjh_qs", d.i_ssjh_qs);
        ini.write_integer(s, "i_ssjh_hmgs", d.i_ssjh_hmgs);
        ini.write_integer(s, "i_ssjh_zq", d.i_ssjh_zq);
        ini.write_string(s, "a_str_ssjh_gs", join_zhgl_formulas(d.a_str_ssjh_gs));
    }
    ini.save(path);
    return path;
}

plan_config_loaded load_plan_config(const std::string& path) {
    const ini_file ini(path);
    plan_config_loaded out;
    int32_t n = std::max(0, ini.read_integer("regular", "i_items_count", 0));
    if (n > zhgl_item_max) {
        n = zhgl_item_max;
        out.items_cut = true;
    }
    // Read into a copy: the items change only once the whole file is read.
    std::array<tzhgl_ssjh_item_data, zhgl_item_max> items = zhgl_ssjh_items().data;
    // Items from n on stay as they were: loading 3 items over a list of 5 leaves the last two in
    // place.
    for (int32_t i = 0; i < n; ++i) {
        tzhgl_ssjh_item_data& d = items[static_cast<std::size_t>(i)];
        const std::string s = plan_config_section(i);
        // Clamps before narrowing, so 300 becomes 255 and not 44.
        const auto byte = [&](const char* key) {
            return static_cast<uint8_t>(std::clamp(ini.read_integer(s, key, 0), 0, 255));
        };
        d.str_ssjh_mm = ini.read_string(s, "str_ssjh_mm", "");
        d.str_ssjh_item_type = ini.read_string(s, "str_ssjh_item_type", "");
        d.b_ssjh_style = byte("b_ssjh_style");
        d.b_ssjh_fa = std::min<uint8_t>(byte("b_ssjh_fa"), zhgl_formula_max - 1);
        d.b_ssjh_fix_qsq = byte("b_ssjh_fix_qsq");
        d.i_ssjh_qs = ini.read_integer(s, "i_ssjh_qs", 50);
        d.i_ssjh_hmgs = ini.read_integer(s, "i_ssjh_hmgs", 3);
        d.i_ssjh_zq = ini.read_integer(s, "i_ssjh_zq", 3);
        const std::string joined = ini.read_string(s, "a_str_ssjh_gs", "");
        if (joined.empty()) continue;
        const std::vector<std::string> pieces = split_zhgl_formulas(joined);
        if (pieces.size() > static_cast<std::size_t>(zhgl_formula_max)) out.formulas_cut = true;
        for (std::size_t j = 0; j < std::min<std::size_t>(pieces.size(), zhgl_formula_max); ++j)
            d.a_str_ssjh_gs[j] = pieces[j];
    }
    zhgl_ssjh_items().data = std::move(items);
    out.items = n;
    return out;
}

/*
 * Keeps one process-wide map from function name to node builder and least argument count.
 * Registration checks its input before it touches the map, so a rejected call changes nothing.
 * Lookups hand out pointers into the map, which ties their lifetime to the entry. The fixed name
 * list at the end is separate data: registration does not check names against it.
 */
#include "formula/function_registry.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace {

// The same form as formula_grammar::is_identifier. parse_call rejects other names, so a binding
// under one could not be reached from a formula text.
bool is_identifier_text(std::string_view s) {
    auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    if (s.empty() || !letter(s[0])) return false;
    return std::all_of(s.begin() + 1, s.end(), [&](char c) { return letter(c) || (c >= '0' && c <= '9') || c == '_'; });
}

// Built on first use, so families may register from anywhere during start-up.
std::map<std::string, formula_function, std::less<>>& table() {
    // std::less<> lets find take a string_view without building a std::string for each lookup.
    static std::map<std::string, formula_function, std::less<>> functions;
    return functions;
}

}  // namespace

void register_formula_function(const std::string& name, function_node_factory factory, int32_t min_args) {
    if (!is_identifier_text(name)) throw std::invalid_argument("formula function name is no identifier: " + name);
    if (factory == nullptr) throw std::invalid_argument("formula function without a builder: " + name);
    // A minimum above max_args could never be met, because parse_call already throws beyond that
    // many arguments.
    if (min_args < 0 || min_args > tbtreenode::max_args)
        throw std::invalid_argument("formula function argument count out of range: " + name);
    // An existing entry is overwritten in place, so a pointer obtained earlier from
    // find_formula_function then shows the new binding.
    table()[name] = formula_function{factory, min_args};
}

// Ends the life of the entry: pointers to it from find_formula_function must not be used
// afterwards. An unknown name is ignored.
void unregister_formula_function(const std::string& name) { table().erase(name); }

// The pointer stays valid while other names are added or removed, since std::map does not move its
// entries.
const formula_function* find_formula_function(std::string_view name) {
    const auto& functions = table();
    const auto it = functions.find(name);
    return it == functions.end() ? nullptr : &it->second;
}

// Returns copies in the map's byte order, so the list is unaffected by later registrations.
std::vector<std::string> registered_formula_functions() {
    std::vector<std::string> names;
    for (const auto& [name, entry] : table()) names.push_back(name);
    return names;
}

// The size is written out here and in the header, and both must change with the list. One name too
// many does not compile, but one too few leaves an empty view at the end without any error.
const std::array<std::string_view, 102> formula_function_names{
    // aggregate and history functions
    // clang-format off
    "max", "min", "mid", "abs", "sum", "aver", "count", "ylz", "ylz_limit", "zf", "if", "ma", "ref", "in", "index",
    "round", "range", "rc",
    // number-class functions
    "sj", "spj", "lgc", "fgz", "lwr", "dx", "dzx", "jo", "zh", "yy", "wh", "sx", "fw_ljfs",
    // draw filter functions
    "e_fq", "e_selffq", "e_hmzh", "e_whzh", "e_zbfq", "e_zx2m", "e_zbfq_auto", "e_zbfq_custom", "e_ys", "e_cz", "e_hz",
    "e_xw_cz", "e_xw_hz", "e_ylz", "e_same", "e_cs", "e_zblwr", "e_zbcs", "e_gqch", "e_twyc",
    // number-matrix functions
    "e_hns_khkn", "e_hns_khkn_dynamic", "e_hns_khkn_extend", "e_hns_zhxt", "e_hns_zhxt_dynamic", "e_hns_zhxt_extend",
    // combination functions
    "combine_filter", "combine_cond", "combine", "combine_hmzh", "combine_ycz", "combine_ycz_hz", "combine_yl_toall",
    "combine_cs", "combine_lwr", "combine_count", "combine_count_v", "combine_wdxt", "combine_num_ylz",
    "combine_num_ylz_last", "combine_num_cs", "combine_num_cs_hz", "combine_relation", "combine_relation_hz",
    "combine_relation_count",
    // attribute-class and shape functions
    "fbd_regular", "fbd_dx", "fbd_jo", "fbd_zh", "fbd_yy", "fbd_dzx", "fbd_012l", "fbd_lgc", "fbd_fgz", "fbd_lwr",
    "fbd_sxp", "e_dx", "e_jo", "e_zh", "e_yy", "e_sj", "e_spj", "e_dzx", "e_012l", "e_sxp", "e_lgc", "e_fgz", "e_lwr",
    "e_3zbtz", "e_2zbxt", "e_3zbxt",
    // clang-format on
};

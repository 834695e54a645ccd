/*
 * Turns forecast results into condition entries, each a formula, a caption and the values to
 * accept, along with the text line shown for it. The three member builders only fill a
 * magic_member and touch nothing shared. prepare_magic_condition_group then writes the entries to
 * the shared cond_group_members and returns the lines in the same order, so line k describes
 * member k.
 */
#include "prediction/magic_transfers.h"

#include <algorithm>

namespace {

// Strips only plain blanks; text made of nothing else becomes empty. Once a first other character
// is found, the search for the last one cannot fail.
std::string transfer_trimmed(const std::string& s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

std::string transfer_values_line(const std::string& caption, const value_list& values) {
    std::string line = caption + " 取值：";
    for (int32_t i = 0; i < values.size(); ++i) line += std::to_string(values[i]) + " ";
    return line;
}

// Every blank becomes a comma, so the numbers must be one blank apart and the text already
// trimmed: "01 05 09" gives "01,05,09".
std::string transfer_commas(std::string s) {
    std::replace(s.begin(), s.end(), ' ', ',');
    return s;
}

}  // namespace

// Each character becomes an argument of its own, with jgf between the groups: "019", "234", "5678"
// give fw_ljfs(0,1,9,jgf,2,3,4,jgf,5,6,7,8). An empty group still keeps its jgf, so the positions
// of the others stay clear. The last comma is dropped before the closing bracket.
std::string magic_split_cells_formula(const std::string& g1, const std::string& g2, const std::string& g3) {
    std::string text;
    const std::string groups[3] = {transfer_trimmed(g1), transfer_trimmed(g2), transfer_trimmed(g3)};
    for (int m = 0; m < 3; ++m) {
        if (m > 0) text += "jgf,";
        for (char c : groups[m]) text += std::string(1, c) + ",";
    }
    if (!text.empty()) text.pop_back();
    return "fw_ljfs(" + text + ")";
}

magic_member magic_split_member(const std::string& g1, const std::string& g2, const std::string& g3) {
    magic_member m;
    m.entry.formula = magic_split_cells_formula(g1, g2, g3);
    m.entry.caption = "分位不定位垃圾复式(" + g1 + "," + g2 + "," + g3 + ")";
    m.entry.values = value_list{1};
    m.line = m.entry.caption + " 取值：1 ";
    return m;
}

magic_member magic_fixed_member(const std::string& cell, int32_t group_size, bool count_once) {
    magic_member m;
    const std::string numbers = transfer_commas(transfer_trimmed(cell));
    m.entry.formula = "e_hmzh(0," + numbers + ")";
    m.entry.caption = std::to_string(group_size) + "码胆组(" + numbers + ")";
    if (count_once) m.entry.caption += "(重复号不累加)";
    // Accepts every count from 1 to group_size, so only 0 is ruled out; a group_size below 1
    // leaves the value list empty.
    for (int32_t v = 1; v <= group_size; ++v) m.entry.values.push_back(v);
    m.line = transfer_values_line(m.entry.caption, m.entry.values);
    return m;
}

// b_kind decides the form. Kinds 0 and 2 build a formula on the number v itself and accept result
// 0 or 1; the others use the plan's own str_zb, where kind 1 excludes v and the rest accept only
// v.
magic_member magic_kill_member(const tmlszh_fa_data& plan, int32_t v, bool single, bool lotto) {
    magic_member m;
    const std::string value = std::to_string(v);
    switch (plan.b_kind) {
    case 0:
    case 2:
        m.entry.formula = single && !lotto ? "e_whzh(0,1," + value + ")" : "e_hmzh(0," + value + ")";
        m.entry.caption = "号码<" + value + ">是否滤除(结果:0代表滤除,1代表保留)";
        m.entry.values = value_list{plan.b_kind == 0 ? 0 : 1};
        m.line = transfer_values_line(m.entry.caption, m.entry.values);
        break;
    case 1:
        m.entry.formula = plan.str_zb;
        m.entry.caption = plan.str_caption;
        // The whole range except v: 0..4 with v = 2 leaves 0, 1, 3, 4. A v outside the range
        // removes nothing.
        for (int32_t x = plan.i_zb_min; x <= plan.i_zb_max; ++x)
            if (x != v) m.entry.values.push_back(x);
        m.line = transfer_values_line(m.entry.caption, m.entry.values) + "（滤除：" + value + "）";
        break;
    default:
        m.entry.formula = plan.str_zb;
        m.entry.caption = plan.str_caption;
        m.entry.values = value_list{v};
        m.line = transfer_values_line(m.entry.caption, m.entry.values);
        break;
    }
    return m;
}

namespace {

std::string transfer_single_head(const tselfzbnode& entry) {
    return entry.caption + (entry.tolerance != 0 ? " 容错" : "") + " 取值: ";
}

}  // namespace

std::string magic_split_single_line(const tselfzbnode& entry) {
    // Only the first value is shown, without a blank after it; an entry without values gives just
    // the head.
    return transfer_single_head(entry) + (entry.values.size() > 0 ? std::to_string(entry.values[0]) : std::string());
}

std::string magic_kill_single_line(const tselfzbnode& entry) {
    std::string line = transfer_single_head(entry);
    for (int32_t i = 0; i < entry.values.size(); ++i) line += std::to_string(entry.values[i]) + " ";
    return line;
}

std::optional<condition_group_request> prepare_magic_condition_group(const std::vector<magic_member>& members) {
    // Tested before the shared list is emptied, so a refused call leaves the earlier members as
    // they were.
    if (members.size() > static_cast<std::size_t>(tselfzb::capacity)) return std::nullopt;
    condition_group_request request{magic_group_caption, {}};
    cond_group_members.count = 0;
    for (const magic_member& m : members) {
        request.lines.push_back(m.line);
        cond_group_members.append(m.entry);
    }
    return request;
}

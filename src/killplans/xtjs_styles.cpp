/*
 * Turns the tab's choice into a style, meaning a formula, its value range, a caption and a plan
 * file path, and loads the plans kept under that path. The pattern table feeds the button names,
 * captions, formulas, labels and file stems, so these stay in step. load_xtjs_plans() first asks
 * get_xtjs_style() for the style, and opens a plan file only when the choice was accepted.
 * Indicator styles also depend on the current working set, since their range is measured over its
 * draws.
 */
#include "killplans/xtjs_styles.h"

#include <filesystem>
#include <string_view>

#include "formula/tmycompiler.h"
#include "killplans/plan_files.h"
#include "killplans/random_plan_formula.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/text_codec.h"
#include "platform/text_lines.h"
#include "shell/text_numbers.h"
#include "stats/stats_ranges.h"
#include "store/draw_tables.h"
#include "store/indicators/cold_hot.h"
#include "store/indicators/shape_codes.h"

namespace {

// One pattern button: its family code and name, 单选 or 组选.
struct xtjs_pattern {
    const char* code;    // "jo"
    const char* family;  // "奇偶"
    bool group;          // 组选
};

// A row's position is the button index used in xtjs_choice, so moving a row changes which button
// stands for which pattern. The two halves are ordered differently: "dx" is third among the 单选
// rows but fourth among the 组选 rows.
constexpr std::array<xtjs_pattern, xtjs_pattern_buttons> xtjs_patterns{{
    {"jo", "奇偶", false},    {"zh", "质合", false},    {"dx", "大小", false},    {"yy", "阴阳", false},
    {"sj", "升降", false},    {"dzx", "大中小", false}, {"012l", "012路", false}, {"fgz", "复隔中", false},
    {"lgc", "邻孤传", false}, {"spj", "升平降", false}, {"sxp", "上下平", false}, {"lwr", "冷温热", false},
    {"jo", "奇偶", true},     {"zh", "质合", true},     {"sj", "升降", true},     {"dx", "大小", true},
    {"yy", "阴阳", true},     {"dzx", "大中小", true},  {"012l", "012路", true},  {"fgz", "复隔中", true},
    {"lgc", "邻孤传", true},  {"spj", "升平降", true},  {"sxp", "上下平", true},  {"lwr", "冷温热", true},
}};

const tattribute_labels& pattern_labels(const xtjs_pattern& p) {
    for (const tattribute_labels& t : attribute_label_tables)
        if (t.short_name == p.code) return t;
    // Reached only when a row's code has no entry in attribute_label_tables, so each code added to
    // the pattern table needs a label table too.
    throw range_error(std::string("没有形态") + p.code);
}

// The length of this span also sets the upper end of the style's range, so labels and values
// cannot drift apart.
std::span<const std::string_view> pattern_label_span(const xtjs_pattern& p) {
    const tattribute_labels& t = pattern_labels(p);
    return p.group ? t.counts3 : t.labels3;
}

// The first row gives "e_jo(z_num1%10,z_num2%10,z_num3%10,0,0)", and its 组选 row has 1 in place of
// the first 0. "lwr" takes four more arguments: a 0, then the window and the cold and hot limits
// of lwr_tail_set.
std::string pattern_formula(const xtjs_pattern& p) {
    const std::string mode = p.group ? "1" : "0";
    std::string text = std::string("e_") + p.code + "(z_num1%10,z_num2%10,z_num3%10," + mode + ",0";
    if (std::string_view(p.code) == "lwr")
        text += ",0," + std::to_string(lwr_tail_set.window) + "," + std::to_string(lwr_tail_set.cold_limit) + "," +
                std::to_string(lwr_tail_set.hot_limit);
    return text + ")";
}

// Smallest and largest value of the indicator over the working set, or nothing when its code
// does not compile.
std::optional<std::pair<int, int>> indicator_range(const std::string& code) {
    try {
        const tnode_cell tree = formula_compiler.compile(code);
        if (tree.is_nil()) return std::nullopt;
        int32_t lo = range_start_min, hi = range_start_max;
        formula_range_min_max(tree, 1, active_work_set().record_count(), lo, hi);
        if (lo > hi) lo = hi = 0;  // no draws: an empty range would give no formula
        return std::make_pair(static_cast<int>(lo), static_cast<int>(hi));
    } catch (const conversion_error&) {
        // Only a conversion_error, or a nil tree above, means "no range". Other errors raised
        // while evaluating over the draws pass on to the caller.
        return std::nullopt;
    }
}

}  // namespace

// weakly_canonical also accepts a path whose last part does not exist yet, so a plan file can be
// checked before it is first written. The parent must equal the folder itself, which refuses files
// in subfolders, and a failure to resolve either path counts as outside.
bool lies_in_tdsh_folder(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path folder = fs::weakly_canonical(fs::path(tdsh_folder()), ec);
    if (ec) return false;
    const fs::path file = fs::weakly_canonical(fs::path(path), ec);
    return !ec && file.parent_path() == folder;
}

const std::array<xtjs_button, xtjs_button_count>& xtjs_buttons() {
    static const std::array<xtjs_button, xtjs_button_count> buttons = [] {
        // The buttons hold bare c_str() pointers into these strings, so the strings must live as
        // long as the table. The pointers are taken only after every string has its final text,
        // because a later assignment could move the characters.
        static std::array<std::string, xtjs_button_count> names, captions;
        std::array<xtjs_button, xtjs_button_count> out{};
        for (int i = 0; i < xtjs_pattern_buttons; ++i) {
            const xtjs_pattern& p = xtjs_patterns[static_cast<std::size_t>(i)];
            // Index 0 becomes "rb_dxjo" with "单选奇偶", and index 12 becomes "rb_zxjo" with "组选奇偶".
            names[static_cast<std::size_t>(i)] = std::string(p.group ? "rb_zx" : "rb_dx") + p.code;
            captions[static_cast<std::size_t>(i)] = std::string(p.group ? "组选" : "单选") + p.family;
        }
        names[xtjs_indicator_button] = "rb_xtjs_zb";
        captions[xtjs_indicator_button] = "常用指标";
        names[xtjs_two_digit_button] = "rb_xtjs_2m";
        captions[xtjs_two_digit_button] = "二码";
        for (std::size_t i = 0; i < out.size(); ++i) out[i] = {names[i].c_str(), captions[i].c_str()};
        return out;
    }();
    return buttons;
}

// The limit counts GBK bytes, so 15 Chinese characters of two bytes each just fit.
std::string xtjs_file_key(const std::string& caption) { return gbk_cut(caption, 30); }

bool is_safe_file_key(const std::string& key) {
    if (key.find("..") != std::string::npos) return false;
    for (const char c : key) {
        // Where char is signed, the bytes of Chinese characters are negative and would fall below
        // 0x20. The cast keeps such names allowed.
        const auto u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || u < 0x20 || u == 0x7f) return false;
    }
    return true;
}

// Each branch fills the caption, formula, range and file stem, and the path check at the end is
// common to all. A refused indicator or file name gives nullopt, while an index outside the known
// buttons or items raises range_error.
std::optional<xtjs_style> get_xtjs_style(const xtjs_choice& choice, int type, bool say_why) {
    xtjs_style style;
    std::string stem;
    if (choice.button >= 0 && choice.button < xtjs_pattern_buttons) {
        const xtjs_pattern& p = xtjs_patterns[static_cast<std::size_t>(choice.button)];
        style.caption = xtjs_buttons()[static_cast<std::size_t>(choice.button)].caption;
        style.formula = pattern_formula(p);
        style.lo = 0;
        // Values count from 0, so 8 labels give the range 0..7.
        style.hi = static_cast<int>(pattern_label_span(p).size()) - 1;
        stem = std::string(p.group ? "zx" : "dx") + p.code;
    } else if (choice.button == xtjs_indicator_button) {
        const std::string& item = choice.indicator_item;
        // "百位    z_num1" splits at its first blank into the caption "百位" and the formula "z_num1".
        // An item without a blank serves as both.
        const std::size_t blank = item.find(' ');
        style.caption = blank == std::string::npos ? item : item.substr(0, blank);
        style.formula = blank == std::string::npos ? item : trimmed(item.substr(blank));
        const auto range = indicator_range(style.formula);
        if (!range) {
            if (say_why) show_message(indicator_wrong_text);
            return std::nullopt;
        }
        style.lo = range->first;
        style.hi = range->second;
        stem = "杀" + xtjs_file_key(style.caption);
    } else if (choice.button == xtjs_two_digit_button) {
        // Entries run parallel to xtjs_two_digit_items. For "百十二码", digits 3 and 7 give 3*10+7 =
        // 37, hence the range 0..99.
        static constexpr std::array<const char*, 4> formulas{"", "z_num1*10+z_num2", "z_num2*10+z_num3",
                                                             "z_num1*10+z_num3"};
        const int item = choice.two_digit_item;
        // A list with nothing selected reports -1 and ends here.
        if (item < 0 || item >= static_cast<int>(formulas.size())) throw range_error("二码选项越界");
        const std::string text = xtjs_two_digit_items[static_cast<std::size_t>(item)];
        style.caption = text + "值";
        style.formula = formulas[static_cast<std::size_t>(item)];
        style.lo = 0;
        style.hi = 99;
        stem = "杀" + text;
    } else {
        throw range_error("形态选项越界");
    }
    style.path = tdsh_file_name(stem, type);
    // The first test looks at the text of the stem, the second at the resolved path, so a plain
    // name that is a link to another folder is refused as well.
    if (!is_safe_file_key(stem) || !lies_in_tdsh_folder(style.path)) {
        if (say_why)
            show_message("指标名称“" + style.caption +
                         "”不能用作方案文件名（不可含有路径符号、“..”或控制字符），未读写方案文件。");
        return std::nullopt;
    }
    return style;
}

std::vector<std::string> fill_xtjs_labels(const xtjs_choice& choice) {
    if (choice.button < 0 || choice.button >= xtjs_pattern_buttons) return {};
    std::vector<std::string> labels;
    for (std::string_view label : pattern_label_span(xtjs_patterns[static_cast<std::size_t>(choice.button)]))
        labels.emplace_back(label);
    return labels;
}

std::string xtjs_list_file_name() { return tdsh_folder() + "/xtjs_zb.txt"; }

std::vector<std::string> load_xtjs_list() {
    const std::string path = xtjs_list_file_name();
    if (!file_exists(path)) {
        // The folder is made only when the list file is missing, and must exist before the default
        // lines can be written.
        if (!folder_exists(tdsh_folder()) && !make_folders(tdsh_folder()))
            throw io_error("无法建立文件夹 " + tdsh_folder());
        write_plan_lines(path, {"百位    z_num1", "十位    z_num2", "个位    z_num3"});
    }
    return read_gbk_lines(path, line_breaks::any);
}

bool load_xtjs_plans(const xtjs_choice& choice, int type, plan_table& table, std::mt19937_64& random) {
    const std::optional<xtjs_style> style = get_xtjs_style(choice, type);
    // Leaving here keeps the caller's table untouched.
    if (!style) return false;
    const int slots = plan_slots(plan_kind::xtjs);
    // The range matters only when the file has to be made. An existing file is read as it stands,
    // even if the working set now gives an indicator another range.
    ensure_plan_file(style->path, static_cast<std::size_t>(slots) * plans_per_table,
                     [&] { return random_plan_formula(style->lo, style->hi, random); });
    read_plan_table(style->path, table, slots);
    return true;
}

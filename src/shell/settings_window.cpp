/*
 * Builds the explanation texts of the settings window from the same zone and label tables the
 * program calculates with, and applies the window's changes to the shared state. Update settings
 * go straight into `cpdatainfo`. Property files are parsed into a local table first, and the
 * shared table is replaced only after every step that can fail, so an exception leaves it intact.
 */
#include "shell/settings_window.h"

#include <array>
#include <span>

#include "store/evaluation_state.h"
#include "store/indicators/shape_codes.h"
#include "store/indicators/zones.h"
#include "store/property_tables.h"
#include "store/settings.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/messages.h"
#include "platform/text_codec.h"
#include "platform/text_lines.h"

namespace {

// Index 0 is a filler, so a zone's number is its index.
constexpr std::array<const char*, 11> numerals{"", "一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};

// Each bound is the last number of its zone, and entry 0 is the number before the first zone.
// Bounds 0, 16, 33 give 1..16 for zone 1 and 17..33 for zone 2; `i` therefore starts at 1.
std::string zone_range(std::span<const int32_t> b, std::size_t i) {
    return std::to_string(b[i - 1] + 1) + ".." + std::to_string(b[i]);
}

std::string zone_line(int32_t k) {
    const std::span<const int32_t> b = zone_bounds(k);
    // Two zones are named small and large rather than numbered.
    if (k == 2) return "小区<" + zone_range(b, 1) + ">          大区<" + zone_range(b, 2) + ">";
    std::string line = "一区<" + zone_range(b, 1) + ">";
    for (std::size_t i = 2; i <= static_cast<std::size_t>(k); ++i) {
        line += std::string(i <= 5 ? 10 : 9, ' ');
        line += std::string(numerals[i]) + "区<" + zone_range(b, i) + ">";
    }
    return line;
}

// The number printed is the entry's index in its table, so reordering a label table changes the
// explanation too.
std::string entries_line(std::span<const std::string_view> entries) {
    std::string line;
    for (std::size_t i = 0; i < entries.size(); ++i)
        line += "      " + std::to_string(i) + "=  " + std::string(entries[i]);
    return line;
}

std::string property_file(property_kind kind) {
    return kind == property_kind::five_elements ? property_wh_file_name() : property_sx_file_name();
}

// Returns the shared table itself, so assigning to the result replaces it for the whole program.
tproperty_table& property_table(property_kind kind) {
    return kind == property_kind::five_elements ? property_wh : property_sx;
}

}  // namespace

std::vector<std::string> zone_explanation_lines() {
    std::vector<std::string> lines;
    for (int32_t k = 2; k <= 10; ++k) {
        lines.push_back(std::string("(") + numerals[static_cast<std::size_t>(k)] + "区的分区设定)");
        lines.push_back(zone_line(k));
        // Blank lines only separate the blocks: nine blocks of two lines and eight blanks make 26
        // lines.
        if (k < 10) lines.emplace_back();
    }
    return lines;
}

// Each section names its label table by a member pointer, so one loop serves all four. With 11
// attributes this gives four times 12 lines plus three blanks, 51 in all.
std::vector<std::string> shape_value_lines() {
    struct section {
        const char* heading;
        std::span<const std::string_view> tattribute_labels::*table;
    };
    static constexpr section sections[] = {
        {"两个指标组合的单选形态", &tattribute_labels::labels2},
        {"两个指标组合的组选形态", &tattribute_labels::counts2},
        {"三个指标组合的单选形态", &tattribute_labels::labels3},
        {"三个指标组合的组选形态", &tattribute_labels::counts3},
    };
    constexpr std::size_t attributes = 11;  // jo .. lwr; the last table (sxp) is not explained here
    std::vector<std::string> lines;
    for (const section& s : sections) {
        if (!lines.empty()) lines.emplace_back();
        lines.emplace_back(s.heading);
        for (std::size_t a = 0; a < attributes; ++a) lines.push_back(entries_line(attribute_label_tables[a].*s.table));
    }
    return lines;
}

std::string lwr_description(const tlwr_rule& rule) {
    return "统计期数:" + std::to_string(rule.window) + "期;    冷号定义:出现次数<=" + std::to_string(rule.cold_limit) +
           ";    热号定义:出现次数>=" + std::to_string(rule.hot_limit) + ";    温号出现次数介于冷号与热号之间";
}

// With polling on, 5 seconds shows the message and becomes 10 seconds, stored as 10000 ms. With
// polling off, the interval is neither checked nor stored, only handed back for the edit.
poll_settings_outcome apply_poll_settings(const poll_settings_choice& choice) {
    poll_settings_outcome out;
    out.interval_seconds = choice.interval_seconds;
    if (choice.allow) {
        // Stands before the first write to `cpdatainfo`, so the exception leaves all settings
        // unchanged. The limit also keeps the product with 1000, at most 10,000,000, well within
        // 32 bits.
        if (choice.interval_seconds > poll_interval_max_seconds)
            throw range_error("更新间隔不能超过" + std::to_string(poll_interval_max_seconds) + "秒");
        if (choice.interval_seconds < poll_interval_min_seconds) {
            show_message(poll_interval_too_short);
            out.interval_seconds = poll_interval_min_seconds;
        }
        cpdatainfo.i_interval = out.interval_seconds * 1000;
        cpdatainfo.b_allow = 1;
        out.timer_running = true;
        out.interval_ms = cpdatainfo.i_interval;
    } else {
        cpdatainfo.b_allow = 0;
    }
    cpdatainfo.b_auto_gxsjq = choice.auto_update ? 1 : 0;
    return out;
}

std::vector<std::string> read_property_file_lines(property_kind kind) {
    const std::string path = property_file(kind);
    if (!file_exists(path)) return {};
    return read_gbk_lines(path, line_breaks::any);
}

// The order matters: parse, write the file, then replace the table. If parsing or writing throws,
// the old table stays in use.
void save_property_file_lines(property_kind kind, const std::vector<std::string>& lines) {
    require_type_state_unfrozen();  // before the file: file and table change together or not at all
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    // Converted to GBK and back for the parse, so the table comes from the characters as the file
    // will hold them, including any change the conversion makes.
    const std::string bytes = utf8_to_gbk(text);
    // Read exactly what the file will hold before anything is replaced.
    ini_file ini;
    ini.load_text(gbk_to_utf8(bytes));
    tproperty_table table;
    read_property_table(ini, table);
    write_file_atomic(property_file(kind), bytes);
    property_table(kind) = std::move(table);
}

// Unsaved edits are not considered; the table is rebuilt from the file alone. Reading into a local
// table keeps the current one when the reader throws.
void reload_property_table(property_kind kind) {
    require_type_state_unfrozen();
    tproperty_table table;
    read_property_table(ini_file(property_file(kind)), table);
    property_table(kind) = std::move(table);
}

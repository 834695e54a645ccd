/*
 * Builds and maintains the columns of a chart and moves single columns and text lists to and from
 * files. New columns go through add_editor_column, which claims the next slot and lets
 * apply_column_options fill in the options; add_feature_columns repeats that once per attribute.
 * refresh_column_ranges later replaces the stored ranges with those found in the active working
 * set. save_sub_chart and load_sub_chart must agree on section and key names, and a loaded column
 * is checked before it is returned.
 */
#include "trend/grid_editor_model.h"

#include "platform/delimited_text.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/text_codec.h"
#include "platform/text_lines.h"
#include "shell/text_numbers.h"
#include "stats/stats_formula_text.h"
#include "stats/stats_ranges.h"
#include "store/draw_tables.h"
#include "trend/chart_column_check.h"
#include "trend/vertical_chart_data.h"

namespace {

constexpr const char* sub_chart_section = "grid";

}  // namespace

const std::vector<std::string>& attribute_style_names() {
    // The position plus 1 is the tzstyle stored in columns and sub-chart files, so reordering the
    // names would change what saved columns mean. The list is built once, and the returned
    // reference stays valid.
    static const std::vector<std::string> names{"奇偶",       "质合",   "尾的大小", "尾的阴阳", "升降",      "012路",
                                                "尾的大中小", "邻孤传", "复隔中",   "升平降",   "尾的冷温热"};
    return names;
}

std::string column_list_line(const titem_data_info& c) {
    // Zero means no attribute, and a number past the list falls back to the plain caption too.
    // Otherwise 6 reads index 5, "012路".
    if (c.tzstyle == 0 || c.tzstyle > attribute_style_names().size()) return c.str_caption;
    return c.str_caption + "（特征：" + attribute_style_names()[c.tzstyle - 1u] + "）";
}

// Leaves caption, code, note, polyline and omission settings as they are, so those are the
// caller's to set.
void apply_column_options(titem_data_info& c, const column_options& o, int32_t low, int32_t high) {
    c.tzstyle = o.attribute;
    c.gridtype = o.kind;
    if (o.kind == column_groups) {
        c.i_qz_from = 1;
        // The passed low and high are ignored for groups: an instruction of three items gives the
        // range 1..2.
        c.i_qz_to = static_cast<int32_t>(delimited_split(o.instruction, '\\').size()) - 1;
    } else {
        c.i_qz_from = low;
        c.i_qz_to = high;
    }
    c.b_szws = o.digits;
    c.bln_showcyli = o.omission_bars;
    c.bln_vari_bgcolor = o.different_backgrounds;
    c.str_a = o.replacement;
    c.str_b = o.instruction;
}

// Takes high before low, the reverse of apply_column_options; both are int32_t, so the compiler
// will not notice a swap.
bool add_editor_column(tgrid_item& chart, const column_options& o, const std::string& code, const std::string& caption,
                       int32_t high, int32_t low) {
    // A full chart is refused before anything changes.
    if (chart.item_count >= static_cast<int32_t>(chart.items.size())) return false;
    titem_data_info& c = chart.items[static_cast<std::size_t>(chart.item_count++)];
    // The slot may still hold values of an earlier column, so it is reset before the new ones go
    // in.
    c = titem_data_info{};
    c.str_caption = caption;
    c.str_zb = code;
    c.str_note = o.note;
    column_options kept = o;
    // Only these three kinds use an instruction; for others a text left over in the options is
    // dropped, in a copy so the caller's options stay.
    if (o.kind != column_distribution && o.kind != column_list && o.kind != column_groups) kept.instruction.clear();
    apply_column_options(c, kept, low, high);
    c.bln_drawlinkline = true;
    c.bln_showylz = true;
    return true;
}

bool add_feature_columns(tgrid_item& chart, column_options o, const std::string& code, const std::string& caption,
                         int32_t high, int32_t low) {
    // The options came by value, so these changes stay local. Trend columns also lose their
    // instruction in add_editor_column.
    o.kind = column_trend;
    o.digits = 0;
    o.replacement.clear();
    for (uint8_t a = 1; a <= attribute_style_names().size(); ++a) {
        o.attribute = a;
        // Columns added before the chart filled up remain in it.
        if (!add_editor_column(chart, o, code, caption, high, low)) return false;
    }
    return true;
}

std::optional<named_code> parse_named_code_line(const std::string& line) {
    // Trimming first keeps a leading blank from giving an empty name. Only the first blank splits,
    // so the code may contain blanks but the name cannot.
    const std::string t = trimmed(line);
    const std::size_t blank = t.find(' ');
    if (blank == std::string::npos) return std::nullopt;
    return named_code{t.substr(0, blank), trimmed(t.substr(blank + 1))};
}

void refresh_column_ranges(tgrid_item& chart) {
    const int32_t last = active_work_set().record_count();
    for (int32_t i = 0; i < chart.item_count; ++i) {
        titem_data_info& c = chart.items[static_cast<std::size_t>(i)];
        int32_t low = range_start_min, high = range_start_max;
        formula_text_range_min_max(c.str_zb, 1, last, low, high);
        // Skipping leaves the column's old range in place.
        if (low > high) continue;  // does not compile, or no draws
        c.i_qz_from = low;
        c.i_qz_to = high;
    }
}

// A key renamed here must be renamed in load_sub_chart as well, or the reader silently takes its
// default.
void save_sub_chart(const std::string& file, const titem_data_info& c) {
    ini_file ini;
    ini.write_string(sub_chart_section, "str_zb", c.str_zb);
    ini.write_string(sub_chart_section, "str_caption", c.str_caption);
    ini.write_string(sub_chart_section, "str_note", c.str_note);
    ini.write_integer(sub_chart_section, "tzstyle", c.tzstyle);
    ini.write_integer(sub_chart_section, "gridtype", c.gridtype);
    ini.write_integer(sub_chart_section, "i_qz_from", c.i_qz_from);
    ini.write_integer(sub_chart_section, "i_qz_to", c.i_qz_to);
    ini.write_integer(sub_chart_section, "b_szws", c.b_szws);
    ini.write_integer(sub_chart_section, "bln_showcyli", c.bln_showcyli ? 1 : 0);
    ini.write_integer(sub_chart_section, "bln_vari_bgcolor", c.bln_vari_bgcolor ? 1 : 0);
    ini.write_string(sub_chart_section, "str_a", c.str_a);
    ini.write_string(sub_chart_section, "str_b", c.str_b);
    ini.write_integer(sub_chart_section, "bln_drawlinkline", c.bln_drawlinkline ? 1 : 0);
    ini.write_integer(sub_chart_section, "bln_showylz", c.bln_showylz ? 1 : 0);
    ini.save(file);
}

titem_data_info load_sub_chart(const std::string& file) {
    if (!file_exists(file)) throw io_error("文件不存在：" + file);
    const ini_file ini(file);
    auto byte_value = [&ini](const char* key, int32_t fallback) {
        const int32_t v = ini.read_integer(sub_chart_section, key, fallback);
        // The check must come before the cast, which would wrap 257 to 1 and pass it off as a
        // valid value.
        if (v < 0 || v > 255) throw range_error(std::string(key) + "超出范围");
        return static_cast<uint8_t>(v);
    };
    titem_data_info c;
    c.str_zb = ini.read_string(sub_chart_section, "str_zb", "");
    c.str_caption = ini.read_string(sub_chart_section, "str_caption", "");
    c.str_note = ini.read_string(sub_chart_section, "str_note", "");
    c.tzstyle = byte_value("tzstyle", 0);
    c.gridtype = byte_value("gridtype", 0);
    c.i_qz_from = ini.read_integer(sub_chart_section, "i_qz_from", 0);
    c.i_qz_to = ini.read_integer(sub_chart_section, "i_qz_to", 9);
    c.b_szws = byte_value("b_szws", 0);
    c.bln_showcyli = ini.read_integer(sub_chart_section, "bln_showcyli", 0) != 0;
    c.bln_vari_bgcolor = ini.read_integer(sub_chart_section, "bln_vari_bgcolor", 0) != 0;
    c.str_a = ini.read_string(sub_chart_section, "str_a", "");
    c.str_b = ini.read_string(sub_chart_section, "str_b", "");
    // Missing keys switch both displays on, as add_editor_column does for new columns.
    c.bln_drawlinkline = ini.read_integer(sub_chart_section, "bln_drawlinkline", 1) != 0;
    c.bln_showylz = ini.read_integer(sub_chart_section, "bln_showylz", 1) != 0;
    check_chart_column(c);
    return c;
}

std::vector<std::string> read_line_list(const std::string& file) { return read_gbk_lines(file, line_breaks::any); }

void write_line_list(const std::string& file, const std::vector<std::string>& lines) {
    std::string text;
    // Every line gets a CR LF, the last one too, and an empty list writes an empty file. A line
    // break inside an item would split it on the next read.
    for (const std::string& line : lines) text += line + "\r\n";
    write_file_atomic(file, utf8_to_gbk(text));
}

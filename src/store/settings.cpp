/*
 * Loads and saves the settings record cpdatainfo through an INI file. Two visitor functions pair
 * each key with its field, and both directions run through them, so reading and writing use the
 * same names and order. Loading fills a fresh record of defaults and then replaces the global one;
 * saving works on a copy that takes its current type from cur_lottery_type.
 */
#include "store/settings.h"

#include <optional>
#include <type_traits>

#include "platform/ini_file.h"
#include "platform/app_dir.h"
#include "platform/errors.h"
#include "platform/messages.h"

tcpdatainfo cpdatainfo;

namespace {

// Every global key in the order in which the file is read and written. f(section, key, field).
template <typename Record, typename F>
void visit_global_fields(Record& r, F&& f) {
    f("cp_show", "i_skin_index", r.i_skin_index);
    f("cur_cp_info", "b_cur_cpindex", r.b_cur_cpindex);
    f("normal", "b_alarm_active", r.b_alarm_active);
    f("normal", "i_alarm_delay", r.i_alarm_delay);
    f("normal", "b_auto_gxsjq", r.b_auto_gxsjq);
    f("normal", "i_zh_count_per_row", r.i_zh_count_per_row);
    f("normal", "i_zhgl_zh_count_per_row", r.i_zhgl_zh_count_per_row);
    f("direct_update", "b_allow", r.b_allow);
    f("direct_update", "i_interval", r.i_interval);
    f("chart_set_info", "bln_show3d", r.bln_show3d);
    f("chart_set_info", "bln_shownet", r.bln_shownet);
    f("chart_set_info", "bln_showmark", r.bln_showmark);
    f("chart_set_info", "bln_showpoint", r.bln_showpoint);
    f("chart_set_info", "bln_showpointborder", r.bln_showpointborder);
    f("chart_set_info", "b_point_width", r.b_point_width);
    f("chart_set_info", "b_point_height", r.b_point_height);
    f("chart_set_info", "b_pointborder_width", r.b_pointborder_width);
    f("chart_set_info", "b_line_width", r.b_line_width);
    f("chart_set_info", "b_point_style", r.b_point_style);
    f("chart_set_info", "c_point", r.c_point);
    f("chart_set_info", "c_pointborder", r.c_pointborder);
    f("chart_set_info", "c_line", r.c_line);
    f("chart_set_info", "b_mark_font_size", r.b_mark_font_size);
    f("chart_set_info", "c_mark_font", r.c_mark_font);
}

// The keys of one type's section, in order. f(key, field).
template <typename Entry, typename F>
void visit_type_fields(Entry& t, F&& f) {
    f("str_playway_name", t.str_playway_name);
    f("str_playway_site", t.str_playway_site);
    f("b_jgcl_style", t.b_jgcl_style);
    f("i_jgcl_qs", t.i_jgcl_qs);
    f("i_jgcl_offset", t.i_jgcl_offset);
    f("b_jgcl_qwh", t.b_jgcl_qwh);
    f("b_permstyle", t.b_permstyle);
    f("gxsjq.b_gxsjq_limit", t.gxsjq.b_gxsjq_limit);
    f("gxsjq.i_gxsjq_over_qs", t.gxsjq.i_gxsjq_over_qs);
    f("gxsjq.i_gxsjq_retain_qs", t.gxsjq.i_gxsjq_retain_qs);
    f("gxsjq.b_gxsjq_overjq", t.gxsjq.b_gxsjq_overjq);
}

std::string type_section(int n) { return "cp" + std::to_string(n); }

// Reads one key into a field that already holds its default.
class field_reader {
public:
    field_reader(const ini_file& ini, std::string file) : ini_(ini), file_(std::move(file)) {}

    void read(const std::string& section, const char* key, int32_t& field) const {
        field = ini_.read_integer(section, key, field);
    }
    void read(const std::string& section, const char* key, uint8_t& field) {
        // Read as a 32-bit number first, so that an out-of-range value is noticed instead of being
        // cut to a byte: 300 would otherwise become 44.
        const int32_t value = ini_.read_integer(section, key, field);
        if (value < 0 || value > 255) {
            // The default stays; the first bad key is reported once everything else is read.
            if (!first_error_) {
                first_error_ = "设置文件“" + file_ + "”中 [" + section + "] " + key + " 的值 " + std::to_string(value) +
                               " 超出范围 0..255，已改用默认值 " + std::to_string(field) + "。";
            }
            return;
        }
        field = static_cast<uint8_t>(value);
    }
    void read(const std::string& section, const char* key, std::string& field) const {
        field = ini_.read_string(section, key, field);
    }

    const std::optional<std::string>& first_error() const { return first_error_; }

private:
    // Held by reference, so the INI object must outlive the reader.
    const ini_file& ini_;
    std::string file_;
    std::optional<std::string> first_error_;
};

}  // namespace

std::string datainfo_file_name() { return app_path("save\\datainfo.ini"); }

void load_datainfo() {
    const std::string file = datainfo_file_name();
    const ini_file ini(file);
    field_reader reader(ini, file);
    tcpdatainfo loaded;  // starts with every default
    visit_global_fields(loaded,
                        [&](const char* section, const char* key, auto& field) { reader.read(section, key, field); });
    for (int n = 0; n < lottery_type_slots; ++n) {
        const std::string section = type_section(n);
        visit_type_fields(loaded.types[n], [&](const char* key, auto& field) { reader.read(section, key, field); });
        // Records whether the key is present, not whether it has text; save_datainfo uses this to
        // tell a type with its own play way from one that never had any.
        loaded.types[n].playway_set = ini.value_exists(section, "str_playway_site");
    }
    if (loaded.b_cur_cpindex >= lottery_type_slots) {
        // Every per-type table is indexed by the current type; an index past the slots cannot start.
        show_message("设置文件“" + file + "”中的当前彩种编号 " + std::to_string(loaded.b_cur_cpindex) +
                     " 超出范围 0..20，已改用彩种 0。");
        loaded.b_cur_cpindex = 0;
    }
    // The record is stored before the error is raised, so a caller that catches range_error still
    // has the loaded settings, with defaults in place of the bad bytes. Raising first would
    // discard all the good values.
    cpdatainfo = std::move(loaded);
    if (reader.first_error()) throw range_error(*reader.first_error());
}

// Only range_error is turned into a message and a false result; other errors pass on to the
// caller.
bool load_datainfo_reporting() {
    try {
        load_datainfo();
        return true;
    } catch (const range_error& e) {
        show_message(e.what());  // the record holds every other value and the default here
        return false;
    }
}

void save_datainfo() {
    const std::string file = datainfo_file_name();
    ini_file ini(file);  // the keys of other versions stay in the file
    tcpdatainfo out = cpdatainfo;
    // The index goes into the copy only, so cpdatainfo.b_cur_cpindex keeps the value it had, while
    // the file gets the type in use now.
    out.b_cur_cpindex = cur_lottery_type;
    auto write = [&](const std::string& section, const char* key, const auto& field) {
        using field_type = std::decay_t<decltype(field)>;
        // Strings are written as text and the other fields as integers; the branch is chosen at
        // compile time, so a string never meets the cast below.
        if constexpr (std::is_same_v<field_type, std::string>) {
            ini.write_string(section, key, field);
        } else {
            ini.write_integer(section, key, static_cast<int32_t>(field));
        }
    };
    visit_global_fields(out,
                        [&](const char* section, const char* key, const auto& field) { write(section, key, field); });
    const tcpdatainfotype defaults;
    for (int n = 0; n < lottery_type_slots; ++n) {
        const std::string section = type_section(n);
        const tcpdatainfotype& t = out.types[n];
        // A type that never had a play way keeps none in the file, so it still starts with its own.
        const bool own_playway = t.playway_set || t.str_playway_site != defaults.str_playway_site ||
                                 t.str_playway_name != defaults.str_playway_name;
        visit_type_fields(out.types[n], [&](const char* key, const auto& field) {
            // The prefix is 12 characters long. For a type without its own play way,
            // str_playway_name and str_playway_site are skipped, while keys such as b_permstyle
            // are still written.
            if (own_playway || std::string_view(key).substr(0, 12) != "str_playway_") write(section, key, field);
        });
    }
    ini.save(file);
    // Tested after the save, since the flag describes that save; by the time the message appears
    // the file is already written.
    if (ini.last_save_lossy()) {
        show_message("设置文件“" + file + "”中有无法保存的字符，已改为“?”。");
    }
}

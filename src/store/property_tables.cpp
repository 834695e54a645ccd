/*
 * Loads the two year tables from their INI files and answers which group a number belongs to. Each
 * section becomes one row: its values are joined, split into groups, and the groups split into
 * numbers. A lookup usually takes two steps, issue_year for the year and property_group_of for the
 * group. The tables are shared globals, so the loaders and the clearing function first check that
 * the type state is not frozen.
 */
#include "store/property_tables.h"

#include <exception>

#include "store/evaluation_state.h"
#include "platform/ini_file.h"
#include "platform/app_dir.h"
#include "platform/delimited_text.h"
#include "platform/errors.h"
#include "platform/messages.h"

tproperty_table property_wh;
tproperty_table property_sx;

namespace {

// The integer rule of the property files (sign, decimal or "$"/"0x" hex);
// anything else, the empty text included, is a conversion error.
int32_t to_integer(const std::string& text) {
    int32_t v = 0;
    if (!parse_ini_integer(text, v)) throw conversion_error("'" + text + "' 不是有效的整数");
    return v;
}

// The year of a section name: its first four characters (bytes, as the file's code page counted
// them for the digits that matter).
int32_t section_year(const std::string& name) {
    int32_t v = 0;
    if (!parse_ini_integer(name.substr(0, 4), v))
        throw conversion_error("节名“" + name + "”的前四个字符不是有效的年份");
    return v;
}

// Fills the row in place, group by group, so an error leaves what was read up to that point. Both
// limits are tested before an element is added, which means the 21st group or the 101st number
// raises without being stored.
void read_row(const ini_file& ini, const std::string& section, tproperty_row& row) {
    row.year = section_year(section);
    std::string joined;
    for (const auto& [key, value] : ini.read_section_values(section)) {
        joined += value;
        joined += '\\';
    }
    if (!joined.empty()) joined.pop_back();
    const std::vector<std::string> group_texts = delimited_split(joined, '\\');
    std::vector<std::string> number_texts;
    for (const std::string& group_text : group_texts) {
        if (row.groups.size() == static_cast<std::size_t>(property_group_max))
            throw range_error("“" + section + "”的分组超过20个");
        std::vector<int32_t>& group = row.groups.emplace_back();
        delimited_split(group_text, ',', number_texts);
        for (const std::string& number_text : number_texts) {
            if (group.size() == static_cast<std::size_t>(property_number_max))
                throw range_error("“" + section + "”的一个分组中号码超过100个");
            group.push_back(to_integer(number_text));
        }
    }
}

void load_property_file(const std::string& path, tproperty_table& table) {
    require_type_state_unfrozen();
    // The INI object is built before the table is touched, so if that raises, the old rows stay.
    const ini_file ini(path);
    read_property_table(ini, table);
}

bool load_reporting(const std::string& path, tproperty_table& table, const char* what) {
    // Checked outside the try block so that a frozen state reaches the caller as an error instead
    // of being shown as a message about the file.
    require_type_state_unfrozen();  // not a damaged file: nothing is read while a job runs
    try {
        load_property_file(path, table);
        return true;
    } catch (const std::exception& e) {
        show_message(std::string(what) + "文件“" + path + "”读取有误：" + e.what());
    }
    return false;
}

}  // namespace

std::string property_wh_file_name() { return app_path("save\\property_wh.ini"); }
std::string property_sx_file_name() { return app_path("save\\property_sx.ini"); }

void read_property_table(const ini_file& ini, tproperty_table& table) {
    const std::vector<std::string> sections = ini.read_section_names();
    table.assign(sections.size(), tproperty_row{});
    for (std::size_t s = 0; s < sections.size(); ++s) read_row(ini, sections[s], table[s]);
}

void load_property_wh() { load_property_file(property_wh_file_name(), property_wh); }
void load_property_sx() { load_property_file(property_sx_file_name(), property_sx); }

bool load_property_tables_reporting() {
    // Both results are taken before they are combined; calling the loaders inside the && would
    // skip the second file when the first one fails.
    const bool wh = load_reporting(property_wh_file_name(), property_wh, "五行设置");
    const bool sx = load_reporting(property_sx_file_name(), property_sx, "生肖设置");
    return wh && sx;
}

void clear_property_tables() {
    require_type_state_unfrozen();
    property_wh.clear();
    property_sx.clear();
}

int32_t issue_year(int32_t issue) {
    const std::string text = std::to_string(issue);
    // The prefixes taken are numbers for every issue, negative ones included ("-12", "-1").
    if (text.size() <= 7) return to_integer(text.substr(0, 4));
    // The first two digits stand for the year: 51 gives 1951, while 50 gives 2050.
    const int32_t two = to_integer(text.substr(0, 2));
    return two > 50 ? two + 1900 : two + 2000;
}

// With rows for 2010 and 2012, the year 2009 uses the row of 2010, 2012 its own, and 2011 the last
// row, not the nearest earlier one. "First" and "last" mean file order, as the rows are not
// sorted. If a number occurs in two groups, the lower index wins.
int32_t property_group_of(const tproperty_table& table, int32_t year, int32_t number) {
    if (table.empty()) return -1;
    const tproperty_row* row = &table.back();
    if (year < table.front().year) {
        row = &table.front();
    } else {
        for (const tproperty_row& r : table) {
            if (r.year == year) {
                row = &r;
                break;
            }
        }
    }
    for (std::size_t g = 0; g < row->groups.size(); ++g) {
        for (int32_t n : row->groups[g]) {
            if (n == number) return static_cast<int32_t>(g);
        }
    }
    return -1;
}

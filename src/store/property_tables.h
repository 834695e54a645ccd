#pragma once
// The five-element (五行) and zodiac (生肖) tables: for each year, the groups of lottery numbers that
// belong to each element or sign. The user keeps them as INI texts, "save/property_wh.ini" and
// "save/property_sx.ini" (written by the settings window); the number-class functions of the
// formulas look up a number's group in the row of the draw's year.
//
// The file: one section per year, the year being the first four characters of the section name;
// in a section each key's value is one group, a list of numbers separated by ","; key names are
// free. Values are joined with "\" in key order and split again as delimited text (a blank also
// splits), so "1,13,25 2,14,26" is two groups and "1, 13" is the groups "1," and "13" (the first
// fails to convert).
//
// The tables are replaced by the loaders on the GUI thread and only read while formulas evaluate.
// Every writer refuses with state_error while a job runs (require_type_state_unfrozen), so a job's
// workers never see them change.
#include <cstdint>
#include <string>
#include <vector>

class ini_file;

// Limits of a row: at most 20 groups, each of at most 100 numbers.
constexpr int32_t property_group_max = 20;
constexpr int32_t property_number_max = 100;

struct tproperty_row {
    int32_t year = 0;
    std::vector<std::vector<int32_t>> groups;  // in key order
};

using tproperty_table = std::vector<tproperty_row>;

extern tproperty_table property_wh;  // five elements
extern tproperty_table property_sx;  // zodiac

// app_dir + "save/property_wh.ini" and app_dir + "save/property_sx.ini"
std::string property_wh_file_name();
std::string property_sx_file_name();

// Replaces table with the rows of the INI content, one per section in file order. A section name
// whose first four characters, or a number text that is no integer, raises conversion_error; a
// 21st group or a 101st number raises range_error. On an error the table keeps one row per
// section: the rows before the faulty one complete, the faulty one as far as it was read, the
// rest empty.
void read_property_table(const ini_file& ini, tproperty_table& table);

// Replace property_wh (property_sx) with the rows of its file. A missing file gives an empty table;
// the errors of read_property_table, and io_error for a file that cannot be read, reach the caller.
void load_property_wh();
void load_property_sx();

// Both loaders for the program's start: a file that fails is reported to the user with its name and
// the error, keeps what was read, and does not stop the other file or the rest of the start.
// True when both read without an error.
bool load_property_tables_reporting();

// Empties both tables (the program's close).
void clear_property_tables();

// The year of a draw from the text of its issue number: at most 7 characters, the first 4 as a
// number ("2012001" -> 2012); longer, the first 2 plus 1900 above 50, else plus 2000
// ("12001001" -> 2012, "98001001" -> 1998).
int32_t issue_year(int32_t issue);

// The 0-based group of number in the row of year: the first row when the year lies before it,
// else the first row of that year, else the last row. -1 when no group holds the number or the
// table is empty.
int32_t property_group_of(const tproperty_table& table, int32_t year, int32_t number);

#pragma once
// The search-plan settings file "save/zhgl_xml_file.xml": for every lottery type (cp0..cp20) and
// every main-number count of the play way (p1..p7, more when used), the three display options and
// the plan items of zhgl_ssjh_items(). A load or save touches only the node of cur_lottery_type and
// work_main_count; play ways with the same main count share it.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "prediction/zhgl_items.h"

// The file: app_dir + "save/zhgl_xml_file.xml", taken when the file is first used; a test may set
// another.
std::string& zhgl_xml_path();

// Writes the skeleton (21 types x 7 counts x 150 empty item elements), replacing the file.
void new_zhgl_xml();

// Fills zhgl_ssjh_items() from the node of the current type and main count, writing the skeleton
// first when the file is missing. A file without type nodes changes nothing. Items past the end of
// the file's list are reset, which ends the list there. A file that is no XML raises io_error with
// nothing changed; a number that is no integer raises conversion_error, more than 150 items, more
// than 20 formulas or a byte field outside 0..255 range_error: the items read before the faulty
// one stay and the list ends there.
void load_zhgl_xml();

// Replaces the current node's items with those of zhgl_ssjh_items() up to the first empty name. The
// file is read first (skeleton when missing), so the other types and counts are kept; a file that
// is no XML raises io_error and is left as it is.
void save_zhgl_xml();

// The twenty formulas in one attribute text, joined with "\". A formula holding "\", a blank or a
// control character, or beginning with a double quote, is written as a quoted text (inner quotes
// doubled), so that the reader's split gives it back whole; others stand as they are.
std::string join_zhgl_formulas(const std::array<std::string, zhgl_formula_max>& formulas);
// The pieces of such a text, split as delimited text at "\".
std::vector<std::string> split_zhgl_formulas(std::string_view text);

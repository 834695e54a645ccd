#pragma once
// The formula library browser's view of ssjh_gs_library(): the entries of one plan-item name, in
// library order, and the two ways of deleting them. Nothing is written to disk here; the library
// is saved when the program closes.
#include <cstddef>
#include <string>
#include <vector>

// Positions in ssjh_gs_library() of the entries whose item name is `name`.
std::vector<std::size_t> plan_library_entries(const std::string& name);
// Deletes the r-th (from 1) of those entries; false when there is no such row.
bool delete_plan_library_row(const std::string& name, int r);
// Deletes every entry of the name; how many went.
std::size_t clear_plan_library_entries(const std::string& name);

// The texts of one grid row, columns 0..8 (column 2 empty, column 8 the statistics).
std::vector<std::string> plan_library_row_texts(std::size_t entry, int row);

#pragma once
// The commands of the chart-class tree of the vertical trend charts over grid_admin: the tree's
// content, adding, moving and deleting charts and classes, and the class names from the class
// editor. They change grid_admin in memory only; the caller refills the tree and draws again.
#include <cstdint>
#include <string>
#include <vector>

#include "store/paint/grid_admin.h"

struct chart_tree_class {
    std::string name;
    std::vector<int32_t> charts;  // indexes into grid_admin's charts, in chart order
};
// One entry per class in class order, with the charts whose class index is that class.
std::vector<chart_tree_class> chart_tree();

// A new empty last chart for the chart editor (class `class_index`); -1 when 501 charts exist.
int32_t begin_new_chart(int32_t class_index);
// The editor was cancelled: the new last chart goes again.
void drop_new_chart();
// The class a chart goes into while there is none: the tree shows a chart only under its class.
inline constexpr const char* default_chart_class_name = "默认分类";
// The editor's OK: class (the last class when none is chosen; the class default_chart_class_name,
// made first, when there is none at all), trimmed name, bln_tjq set.
void finish_chart_edit(int32_t chart, int32_t class_index, const std::string& name);

// Removes the chart; later charts move down one place.
void delete_chart(int32_t chart);
// Exchanges the chart with the previous (-1) or next (+1) chart of its class; false at the class's
// edge. Answers the chart's new index through `chart`.
bool move_chart(int32_t& chart, int direction);

// Removes class k with all its charts; later classes move down one place, and their charts with
// them.
void delete_class(int32_t k);
// Exchanges class k with the previous (-1) or next (+1) class, charts included; nothing at the edge.
void move_class(int32_t k, int direction);

// The class of a class node's name (0 when no class has it), or the last class for `fallback_last`.
int32_t class_named(const std::string& name, bool fallback_last);

// The class editor's names, top to bottom: the list ends at the first empty name, so the classes
// from there on leave the tree. Their charts keep their class and their names stay in the table,
// and the save writes them (save_vergrid), so nothing is lost.
void apply_class_names(const std::vector<std::string>& names);

// Where the range combos start: the 100th issue before the end, or the first with 100 or fewer.
int32_t default_range_from(int32_t issue_count);

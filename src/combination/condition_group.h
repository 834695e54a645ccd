#pragma once
// Condition groups (条件分组): several indicator conditions, the members, bundled into one custom
// condition with a tolerance of its own. The group holds for a candidate when the number of members
// that fail lies within from..to; it keeps (保留, value 1) or removes (滤除, value 0) the candidates
// for which it holds. It is stored as a custom entry:
//
//   formula  combine_cond(in(F1,v,v),in(F2,v),...,from,to)
//   caption  E|from-to,K-name{[member 1],[member 2]},容错      ("D-" for 滤除; ",容错" with cb_rc)
//
// This file turns members and settings into that entry and back, and into the .fz file of the
// group dialog and the formulas of its studies.
#include <string>
#include <string_view>
#include <vector>

#include "store/condition_records.h"

// What the group dialog holds beside its members.
struct group_settings {
    std::string name{};            // e_fzcaption "条件分组命名"
    std::string from{"0"};         // e_rcfrom, as typed
    std::string to{"0"};           // e_rcto
    bool retain = true;            // rb_retain "保留", else rb_exclude "滤除"
    bool total_tolerance = false;  // cb_rc "是否参与总容错"
};

// Members 1..count of a list (cond_group_members).
std::vector<tselfzbnode> members_of(const tselfzb& list);

// "in(" formula, "," and each value, ")": 1 on a draw where the formula gives one of the values
// (always 1 without values).
std::string member_condition_text(const tselfzbnode& member);
// combine_cond of the members and the range (from and to trimmed).
std::string group_formula(const std::vector<tselfzbnode>& members, const std::string& from, const std::string& to);
std::string group_caption(const std::vector<tselfzbnode>& members, const group_settings& settings);
// The stored group: formula, caption, the one value 1 (保留) or 0 (滤除), tolerance from cb_rc.
tselfzbnode group_entry(const std::vector<tselfzbnode>& members, const group_settings& settings);

// A stored group read back for editing: the members (formula, values, caption) and the settings;
// total_tolerance comes from the entry's flag. Each in(...) is split at the commas outside
// brackets, so member formulas with calls of several arguments and members without values read
// back whole. A text that does not follow the form gives what could be read, without a message.
struct group_read {
    std::vector<tselfzbnode> members;
    group_settings settings;
};
group_read read_group_entry(const tselfzbnode& entry);

// ---- The studies of the group dialog over the draw history ----

// "[caption]," for each member, without the last comma.
std::string member_names(const std::vector<tselfzbnode>& members);
// combine_count(in(..),in(..),..,0,0): how many of the members fail on a draw.
std::string error_count_formula(const std::vector<tselfzbnode>& members);
std::string error_count_caption(const std::vector<tselfzbnode>& members);
// The group's right/wrong history: caption for the formula group_formula(members, from, to).
std::string history_caption(const std::vector<tselfzbnode>& members, const std::string& from, const std::string& to);

// ---- The .fz file "条件分组格式文件" ----
// Lines (GBK on disk, CR LF): name, cb_rc "1"/"0", 保留 "1"/"0", from, to; then per member its
// dialog line and caption\formula\values (values joined by ","; none: an empty third part).

inline constexpr const char* fz_file_filter = "条件分组格式文件(*.fz)|*.fz";
inline constexpr const char* fz_save_title = "保存条件分组";
inline constexpr const char* fz_open_title = " 打开条件分组存储文件";

struct group_file {
    group_settings settings;
    std::vector<std::string> lines;  // the dialog lines, one per member
    std::vector<tselfzbnode> members;
};

// The file's text (UTF-8 with CR LF; the caller writes it as GBK).
std::string fz_file_text(const group_file& group);
// Reads a file's text (UTF-8, CR LF or LF). A member whose data line is missing or has not three
// parts, or a value or range bound that is no whole number, refuses the file: conversion_error
// naming the line.
group_file read_fz_text(std::string_view text);
// ".fz" appended unless the name contains it.
std::string fz_file_name(const std::string& chosen);

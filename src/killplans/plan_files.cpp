/*
 * Turns a plan kind or 大底推荐 style and a lottery type into a file path, and moves formulas between
 * that file's lines and a plan_table. Loading runs ensure_plan_file first and read_plan_table
 * second, so that the read finds a file even on a first run. The lines carry no plan or slot
 * number, so writer and reader must use the same in_use count, or formulas land in other plans.
 */
#include "killplans/plan_files.h"

#include "killplans/plan_lines.h"
#include "platform/app_dir.h"
#include "platform/errors.h"
#include "platform/files.h"

std::string tdsh_folder() { return app_path("save/tdsh"); }

std::string tdsh_file_name(std::string_view stem, int type) {
    return tdsh_folder() + "/" + std::string(stem) + std::to_string(type) + ".txt";
}

std::string plan_file_name(plan_kind kind, int type) { return tdsh_file_name(kind_name(kind), type); }

// Three different digits in any order give 10*9*8/6 = 120 codes, a pair with another digit 10*9 =
// 90, and both together with the ten triples 120+90+10 = 220.
int ddtj_style_slots(ddtj_style style) {
    switch (style) {
    case ddtj_style::single: return 1000;
    case ddtj_style::group6: return 120;
    case ddtj_style::group3: return 90;
    case ddtj_style::group_any: return 220;
    }
    return 0;
}

std::string ddtj_file_name(ddtj_style style, int type) {
    // Indexed by the enum's value, so the stems must stay in the order of ddtj_style.
    static constexpr std::array<const char*, 4> stems{"ddtj_dx", "ddtj_z6", "ddtj_z3", "ddtj_zx"};
    return tdsh_file_name(stems[static_cast<std::size_t>(style)], type);
}

std::vector<std::string> read_plan_lines(const std::string& path, std::size_t count) {
    std::vector<std::string> lines = plan_text_lines(read_file_bytes(path));
    // Pads a short file with empty lines and drops extra ones; read_plan_table relies on this when
    // it indexes the lines without a check.
    lines.resize(count);
    return lines;
}

void write_plan_lines(const std::string& path, const std::vector<std::string>& lines) {
    write_file_atomic(path, plan_text_bytes(lines));
}

void ensure_plan_file(const std::string& path, std::size_t count, const std::function<std::string()>& make_line) {
    // An existing file is left alone whatever its length; only a missing one gets the default
    // lines.
    if (file_exists(path)) return;
    // A fresh program folder may lack the folder; the plans cannot be kept without it.
    if (!folder_exists(tdsh_folder()) && !make_folders(tdsh_folder()))
        throw io_error("无法建立文件夹 " + tdsh_folder());
    std::vector<std::string> lines;
    lines.reserve(count);
    for (std::size_t i = 0; i < count; ++i) lines.push_back(make_line());
    write_plan_lines(path, lines);
}

std::vector<std::string> plan_file_lines(const plan_table& table, int in_use) {
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(in_use) * plans_per_table);
    for (int p = 0; p < plans_per_table; ++p)
        for (int i = 0; i < in_use; ++i) lines.push_back(table.at(p, i));
    return lines;
}

void write_plan_table(const std::string& path, const plan_table& table, int in_use) {
    write_plan_lines(path, plan_file_lines(table, in_use));
}

void read_plan_table(const std::string& path, plan_table& table, int in_use) {
    const std::vector<std::string> lines = read_plan_lines(path, static_cast<std::size_t>(in_use) * plans_per_table);
    plan_table read = table;
    std::size_t line = 0;
    for (int p = 0; p < plans_per_table; ++p)
        for (int i = 0; i < in_use; ++i) read.at(p, i) = lines[line++];
    table = std::move(read);
}

void load_fixed_plans(plan_kind kind, int type, plan_table& table) {
    const std::string path = plan_file_name(kind, type);
    const int slots = plan_slots(kind);
    ensure_plan_file(path, static_cast<std::size_t>(slots) * plans_per_table, [] { return default_plan_formula; });
    read_plan_table(path, table, slots);
}

void load_ddtj_plans(ddtj_style style, int type, plan_table& table) {
    const std::string path = ddtj_file_name(style, type);
    const int slots = ddtj_style_slots(style);
    ensure_plan_file(path, static_cast<std::size_t>(slots) * plans_per_table, [] { return default_ddtj_formula; });
    read_plan_table(path, table, slots);
}

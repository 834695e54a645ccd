/*
 * Moves the data version between the global data_version and the INI file. Loading parses the text
 * and falls back to 1.0; saving formats the current global, so a new version has to be assigned
 * before the save.
 */
#include "store/procinfo.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/ini_file.h"
#include "platform/app_dir.h"
#include "platform/files.h"

double data_version = 1.0;

namespace {
constexpr const char* section = "basic";
constexpr double version_default = 1.0;
}  // namespace

std::string procinfo_file_name() { return app_path("database\\procinfo.ini"); }

std::string format_data_version(double version) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", version);
    return buf;
}

bool parse_data_version(const std::string& text, double& out) {
    const char* first = text.data();
    const char* last = first + text.size();
    // std::from_chars accepts no leading plus sign, so it is skipped here.
    if (first != last && *first == '+') ++first;
    if (first == last) return false;
    double v = 0.0;
    const auto [end, ec] = std::from_chars(first, last, v, std::chars_format::general);
    // The whole text must be used up: "1.05x" fails instead of reading as 1.05. On failure out
    // keeps its old value.
    if (ec != std::errc() || end != last || !std::isfinite(v)) return false;
    out = v;
    return true;
}

void load_procinfo() {
    const std::string file = procinfo_file_name();
    if (!file_exists(file)) {
        make_folders(app_path("database"));
        ini_file fresh;
        // A new file gets only this key, so the read below finds no f_proc_bbh and data_version
        // becomes 1.0.
        fresh.write_integer(section, "i_proc_bbh", 1);
        fresh.save(file);
    }
    const ini_file ini(file);
    double v = version_default;
    if (!parse_data_version(ini.read_string(section, "f_proc_bbh", ""), v)) v = version_default;
    data_version = v;
}

void save_procinfo_version() {
    const std::string file = procinfo_file_name();
    make_folders(app_path("database"));
    ini_file ini(file);
    ini.write_string(section, "f_proc_bbh", format_data_version(data_version));
    ini.save(file);
}

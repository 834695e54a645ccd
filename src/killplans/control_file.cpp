/*
 * Moves the combo-box choices of eight tabs between one array held in memory and an ini file. The
 * array is created with defaults at first use and handed out by reference, so a reader or writer
 * elsewhere works on the same state. Loading has to come before saving, since a save without it
 * would write the defaults over the stored choices.
 */
#include "killplans/control_file.h"

#include <exception>

#include "platform/app_dir.h"
#include "platform/ini_file.h"
#include "platform/messages.h"
#include "shell/text_numbers.h"

namespace {

constexpr const char* section = "tdsh";

// Tab "hmsh" with kind "fa" gives the key "i_hmsh_fa"; load and save both build their keys here,
// so they cannot drift apart.
std::string key(const tdsh_tab_controls& t, const char* kind) { return std::string("i_") + t.tab + "_" + kind; }

// With 10 items 9 stays 9, while 10 and -5 both become -1.
int index_within(int value, int items) { return (value >= 0 && value < items) ? value : -1; }

}  // namespace

std::array<tdsh_tab_controls, tdsh_tab_count> default_tdsh_controls() {
    std::array<tdsh_tab_controls, tdsh_tab_count> tabs{};
    const char* const names[tdsh_tab_count] = {"hmsh", "hmtd", "lmsh", "fqtd", "hmsw", "xtjs", "ddtj", "selfsh"};
    for (int i = 0; i < tdsh_tab_count; ++i) {
        tdsh_tab_controls& t = tabs[static_cast<std::size_t>(i)];
        t.tab = names[i];
        t.has_list_order = std::string(names[i]) != "ddtj";
        t.formula_count = t.has_list_order ? "8" : "50";
    }
    return tabs;
}

std::array<tdsh_tab_controls, tdsh_tab_count>& tdsh_controls() {
    static std::array<tdsh_tab_controls, tdsh_tab_count> tabs = default_tdsh_controls();
    return tabs;
}

std::string control_file_name() { return app_path("save/control.ini"); }

void load_control_ini() {
    // Fallbacks come from a fresh default table, not from the array being filled, so a second load
    // does not take old choices for defaults.
    const std::array<tdsh_tab_controls, tdsh_tab_count> defaults = default_tdsh_controls();
    ini_file ini;
    try {
        ini.load(control_file_name());
    } catch (const std::exception&) {
        show_message(control_read_error_text);
        return;
    }
    for (std::size_t i = 0; i < tdsh_controls().size(); ++i) {
        tdsh_tab_controls& t = tdsh_controls()[i];
        const tdsh_tab_controls& d = defaults[i];
        t.plan = index_within(ini.read_integer(section, key(t, "fa"), d.plan), tdsh_plan_items);
        // Only the two indexes are checked against a range; the count is taken as any whole number
        // the file holds.
        t.formula_count = std::to_string(ini.read_integer(section, key(t, "gsgs"), text_to_int(d.formula_count)));
        if (t.has_list_order)
            t.list_order = index_within(ini.read_integer(section, key(t, "lbxs"), d.list_order), tdsh_list_order_items);
    }
}

void save_control_ini() {
    // Errors stay here: the close goes on with the other saves.
    ini_file ini;
    try {
        ini.load(control_file_name());
    } catch (const std::exception&) {
        show_message(control_write_error_text);
        return;  // a file that cannot be read is not replaced by a partial one
    }
    try {
        // A count that does not convert throws after the same tab's "fa" key was written, and the
        // loop ends there; the save below still runs and stores what was set so far.
        for (const tdsh_tab_controls& t : tdsh_controls()) {
            ini.write_integer(section, key(t, "fa"), t.plan);
            ini.write_integer(section, key(t, "gsgs"), text_to_int(trimmed(t.formula_count)));
            if (t.has_list_order) ini.write_integer(section, key(t, "lbxs"), t.list_order);
        }
    } catch (const std::exception&) {
        show_message(control_write_error_text);
    }
    try {
        ini.save(control_file_name());
    } catch (const std::exception&) {
        show_message(control_write_error_text);
    }
}

// Prepares a program folder that a new user can open at once: lottery type 0 is "双色球" (6 of 1..33
// plus 1 of 1..16) with its real draw history imported from a text file, analysed with all seven
// numbers, and system indicator sets for that play way. An existing history or settings file is left alone, so the tool
// never overwrites a user's draws.
//
//   orvanta_make_demo_folder <program folder> <draw text file>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "store/draw_tables.h"
#include "formula/codes/indicator_catalogue.h"
#include "formula/codes/indicator_codes.h"
#include "store/indicator_sets.h"
#include "store/lottery_types.h"
#include "store/settings.h"
#include "platform/app_dir.h"
#include "platform/files.h"
#include "platform/text_codec.h"
#include "shell/draw_import.h"

namespace {

// System indicator sets of the 6 + 1 play way, made from the catalogue: the main-zone indicators,
// then (last, as the extra-number picker expects) the extra-zone ones.
void write_system_indicator_sets() {
    work_main_count = 6;
    work_extra_count = 1;
    const std::string file = sys_indicator_sets_file_name();
    if (file_exists(file)) return;
    std::vector<tzbcollect_node> sets(2);
    sets[0].name = "主号常用指标";
    sets[1].name = "特别号指标";
    for (const catalogue_entry& e : indicator_catalogue()) {
        if (!find_fixed_indicator(e.code)) continue;
        const std::string code(e.code);
        tzbcollect_node& set = code.find("f_") != std::string::npos ? sets[1] : sets[0];
        if (set.entry_count < tzbcollect_node::capacity) set.add(code, std::string(e.display_name));
    }
    write_file_atomic(file, utf8_to_gbk(indicator_sets_text(sets)));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <program folder> <draw text file>\n", argv[0]);
        return 2;
    }
    try {
        set_app_dir(argv[1]);
        make_folders(app_path("database"));
        make_folders(app_path("save"));
        const bool fresh_types = !file_exists(lottery_types_file_name());
        load_lottery_types();
        cur_lottery_type = 0;
        if (fresh_types) {
            lottery_types[0].name = "双色球";
            save_lottery_types();
        }
        apply_cur_lottery_type();
        set_zone_labels();

        if (!file_exists(datainfo_file_name())) {
            cpdatainfo.types[0].str_playway_site = "123456+7";
            save_datainfo();
        }

        write_system_indicator_sets();
        // The user's own indicator sets start empty.
        if (!file_exists(own_indicator_sets_file_name())) write_file_atomic(own_indicator_sets_file_name(), "");

        if (file_size(history_file_name(0)) > 0) {
            std::printf("history already present: %s\n", history_file_name(0).c_str());
            return 0;
        }
        base_set.set_file_name(history_file_name(0));
        base_set.open();
        const draw_import_result result = import_draw_file_and_post(argv[2], import_mode::append, true);
        if (!result.complete) {
            std::fprintf(stderr, "%s\n", result.error.c_str());
            return 1;
        }
        std::printf("%d draws imported into %s\n", result.added, history_file_name(0).c_str());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}

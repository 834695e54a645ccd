// Prepares a program folder that a new user can open at once: lottery type 0 is "双色球" (6 of 1..33
// plus 1 of 1..16) with its real draw history imported from a text file, analysed with all seven
// numbers. An existing history or settings file is left alone, so the tool never overwrites a
// user's draws.
//
//   orvanta_make_demo_folder <program folder> <draw text file>
#include <cstdio>
#include <exception>
#include <string>

#include "store/draw_tables.h"
#include "store/indicator_sets.h"
#include "store/lottery_types.h"
#include "store/settings.h"
#include "platform/app_dir.h"
#include "platform/files.h"
#include "store/work_set_rebuild.h"
#include "shell/draw_import.h"
#include "shell/playway_list.h"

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

        // The type starts with its original play way (all seven numbers), and the play-way list
        // with the same entry, so that choosing it from the list changes nothing.
        if (!file_exists(datainfo_file_name())) {
            adopt_original_playway_if_unset();
            save_datainfo();
        }
        load_playway_list();

        // The system indicator sets come with the program folder; the user's own indicator sets start empty.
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

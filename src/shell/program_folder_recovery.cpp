/*
 * Settles an interrupted swap of the "save" folder, then clears stale temporary files from the
 * program's folders at start-up.
 */
#include "shell/program_folder_recovery.h"

#include "platform/app_dir.h"
#include "platform/folder_swap.h"
#include "platform/temporary_files.h"

void recover_program_folder() {
    finish_folder_swap(app_path("save"));
    remove_stale_temporary_files(app_dir(), false);
    remove_stale_temporary_files(app_path("database"), false);
    remove_stale_temporary_files(app_path("save"), true);
}

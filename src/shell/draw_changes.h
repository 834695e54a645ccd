#pragma once
// The one owner of changes to the stored draws (base_set): a typed draw added, a draw changed,
// deleted, the history cleared, the picture dialog's draw and the imports all go through here, and
// no window writes the history itself. Each change is
//   1. written to the history file at once (a temporary file renamed over it), so that an end of
//      the program without its close loses nothing,
//   2. followed by the one rebuild of the working set and the evaluation context
//      (rebuild_view_and_context, shell/work_set_view.h),
//   3. told to the program by one draws_changed_event on program_events() saying what changed.
// The windows still send the pages' integer message msg_draws_changed where they always did.
//
//   auto kept = program_events().subscribe<draws_changed_event>([](const draws_changed_event& e) { ... });
//   if (delete_stored_draw(row)) refill_grid();
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "shell/draw_maintenance.h"
#include "shell/draw_maintenance_picture.h"

enum class draw_change_kind {
    added,     // a typed draw, or the picture dialog's new draw
    changed,   // a stored draw given another issue or other numbers
    deleted,   // one draw removed
    cleared,   // every draw removed
    imported,  // draws of a file added to the history ("追加导入")
    replaced,  // the history replaced by a file's draws ("覆盖导入")
};

// What changed, published after the write and the rebuild.
struct draws_changed_event {
    draw_change_kind kind = draw_change_kind::added;
    // Issues of the draws no longer stored as they were: deleted ones, and the old form of a
    // changed one. Ascending, each once.
    std::vector<int32_t> removed{};
    // Issues of the draws stored now that were not stored in this form before: added and imported
    // ones, and the new form of a changed one. Ascending, each once.
    std::vector<int32_t> stored{};
    int32_t draw_count = 0;  // draws in the history after the change
    bool saved = true;       // false: the history file could not be written; the change is in memory
};

// Runs change(), which alters base_set and tells whether it did. When it did: the history is
// written, the working set and context rebuilt, and the event published, in that order. An error
// of the write or of the rebuild is shown to the user and the other steps still run: the change
// stays in memory (the close writes it again) and the file on disk keeps what it held. Errors of
// change() itself travel to the caller before anything is written. True when base_set changed.
bool apply_draw_change(draw_change_kind kind, const std::function<bool()>& change);

// The draw maintenance commands (shell/draw_maintenance.h) through apply_draw_change.
add_outcome add_draw(const draw_entry_text& entry, const std::string& date_time);
bool change_stored_draw(int32_t grid_row, const draw_entry_text& entry);
bool delete_stored_draw(int32_t grid_row);
bool clear_stored_draws();
// "追加导入" (imported) and "覆盖导入" (replaced), with the file chooser and the questions.
bool import_draws(import_mode mode);
// "添加" of the picture dialog: the picker's draw added (mode 0) or stored over the draw of its
// issue (other modes: added or changed).
std::optional<draw_picture_result> store_picture_draw(const draw_picture_picker& picker, const std::string& issue_text,
                                                      uint8_t mode);

// The rebuild alone, for the close of the draw maintenance window and the quick update after a
// new draw was found: no change of its own to write or tell.
void refresh_draw_view();

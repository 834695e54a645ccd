/*
 * Connects the window's command ids to the bet-list transforms and to the text-list actions of the
 * group tabs. Most handlers follow one path: get lines from a dialog or a file, change the
 * window's model, and rebuild the list concerned. Registration only stores the handlers; dialogs
 * open and globals are read when a command runs.
 */
#include "combination/ui/bet_transforms_install.h"

#include "combination/bet_list_file.h"
#include "combination/bet_transforms.h"
#include "combination/group_conditions.h"
#include "combination/group_text_files.h"
#include "combination/line_sets.h"
#include "combination/ui/bet_transform_dialogs.h"
#include "combination/ui/extension_links_tab.h"
#include "combination/ui/group_notepad.h"
#include "combination/ui/tf_zh.h"
#include "combination/ui/zh_frame_registry.h"
#include "combination/zh_model.h"
#include "store/lottery_types.h"

namespace {

// The list box of a tab rebuilt after its list was loaded or written back.
void rebuild_list(zh_model& model, group_kind kind) {
    // Any kind other than number_group is treated as the tail groups.
    if (kind == group_kind::number_group)
        reload_selfcond_list(model);
    else
        reload_wsset_list(model);
}

void register_group_text_buttons() {
    zh_command_handler_table& c = zh_commands();
    for (const group_kind kind : {group_kind::number_group, group_kind::tail_group}) {
        const bool numbers = kind == group_kind::number_group;
        // kind is captured by value because the loop variable is gone by the time a button is
        // pressed.
        c.set(numbers ? zh_command_id::b_chset_dc : zh_command_id::ws_button1,
              [kind](Tf_zh&) { save_group_list(kind); });
        c.set(numbers ? zh_command_id::b_chset_dr : zh_command_id::ws_button2, [kind](Tf_zh& w) {
            // The list is rebuilt only when load_group_list reports true; otherwise the tab keeps
            // what it shows.
            if (load_group_list(kind, current_bet_style() == bet_text_style::lotto)) rebuild_list(w.model(), kind);
        });
    }
    c.set(zh_command_id::b_chset_jsb, [](Tf_zh& w) {
        // The callback copies this pointer rather than referring to the handler's locals, so the
        // model itself must still exist when the notepad writes back.
        zh_model* model = &w.model();
        Tf_chset_jsb::open({.lines = notepad_lines_of_groups(),
                            .written_back = [model] { rebuild_list(*model, group_kind::number_group); }});
    });
}

}  // namespace

void register_bet_transforms() {
    zh_command_handler_table& c = zh_commands();
    c.set(zh_command_id::n_zq_lczh, [](Tf_zh& w) {
        // An empty optional means the dialog was not confirmed and nothing is changed. Confirming
        // with an empty memo still runs the transform. work_main_count is read at each use, so the
        // hint fits the current count.
        if (const auto typed = Tf_zq_lczh::run({.k = work_main_count})) n_zq_lczh(w.model(), typed->lines);
    });
    c.set(zh_command_id::N_lcfslh, [](Tf_zh& w) {
        if (const auto typed = Tf_lcfslh::run({})) n_lcfslh(w.model(), typed->lines);
    });
    c.set(zh_command_id::n_jqys, [](Tf_zh& w) {
        if (const auto result = Tf_jqys::run({})) transfer_line_result(w.model(), result->lines);
    });
    c.set(zh_command_id::n_dtoz, [](Tf_zh& w) { n_dtoz(w.model()); });
    c.set(zh_command_id::n_ztod, [](Tf_zh& w) { n_ztod(w.model()); });
    c.set(zh_command_id::n_returntoysjg, [](Tf_zh& w) { n_returntoysjg(w.model()); });
    register_group_text_buttons();
    // The new tab gets page as its parent, which ties its lifetime to the page.
    zh_tab_widgets().set(zh_tab::extend, [](Tf_zh&, QWidget* page) { return new extension_links_tab(page); });
}

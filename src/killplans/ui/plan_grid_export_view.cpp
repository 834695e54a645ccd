/*
 * Writes out the grid a tab is showing, without evaluating again. Whether plan_text_export_of
 * knows a layout for the tab decides between a workbook and a text file.
 */
#include "killplans/ui/plan_grid_export_view.h"

#include "killplans/plan_grid_export.h"
#include "killplans/ui/plan_tab_panel.h"
#include "killplans/ui/tdsh_frame_registry.h"
#include "killplans/ui/tf_tdsh.h"
#include "platform/app_dir.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/text_codec.h"
#include "platform/ui/qt_text.h"
#include "shell/ui/workbook_export.h"

void export_plan_grid(Tf_tdsh& page, plan_kind kind) {
    const plan_tab_panel* p = page.panel(kind);
    const std::optional<plan_text_export> layout = plan_text_export_of(kind);
    if (!layout) {
        open_workbook({plan_grid_sheet(p->shown_grid())});
        return;
    }
    // The count and the rows are read before the dialog: a bad count stops before it opens.
    const plan_tab_choices c = p->choices();
    // The text covers the rows counted from the chosen start issue, with the formula count as it
    // stands in the box.
    const std::string text = plan_text_export_text(p->shown_grid(), c.rows_from_start, c.formula_count, *layout);
    const std::optional<std::string> chosen =
        messages().choose_save_file(layout->title, layout->filter, app_dir() + "save");
    // A cancelled dialog or an empty name writes nothing.
    if (!chosen || chosen->empty()) return;
    // The text is UTF-8 in memory and becomes GBK only here, on its way to the file.
    write_file_atomic(with_extension(*chosen, ".txt"), utf8_to_gbk(text));
}

void register_plan_grid_exports() {
    for (plan_kind kind : page_order_kinds)
        tdsh_commands().set(tdsh_export_command(kind), [kind](Tf_tdsh& page) { export_plan_grid(page, kind); });
}

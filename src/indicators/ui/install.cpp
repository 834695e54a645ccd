#include "indicators/ui/install.h"

#include <utility>

#include "indicators/indicator_dialogs.h"
#include "indicators/indicator_page_request.h"
#include "indicators/own_indicators.h"
#include "indicators/ui/analysis_opener.h"
#include "indicators/ui/analysis_tab_set.h"
#include "indicators/ui/signal_chart_tab.h"
#include "indicators/ui/tf_addselfzb.h"
#include "indicators/ui/tf_filter_zbpxz.h"
#include "indicators/ui/tf_fzsr.h"
#include "indicators/ui/tf_zbcode.h"
#include "indicators/ui/tf_zbpx.h"
#include "shell/dialog_requests.h"
#include "shell/messages_ids.h"
#include "shell/ui/page_registry.h"
#include "shell/ui/subsystem_contract.h"
#include "shell/ui/tf_main.h"
#include "shell/ui/tf_memo.h"

void install_indicators() {
    subsystem_contract c("indicators");
    c.offer<series_analysis_request>(open_series_analysis);
    c.offer<formula_input_request>(Tf_fzsr::run);
    c.offer<indicator_page_analysis_request>([](const indicator_page_analysis_request& r) {
        // The page is made now when the main window's pages are open and it was not yet.
        if (auto* page = f_main && f_main->make_page("f_zbpx") ? f_main->findChild<Tf_zbpx*>("f_zbpx") : nullptr) {
            page->analyse(r.formula, r.name);
            return;
        }
        // Asked for before the show handler opens the pages (once open, asking makes the page), the
        // analysis runs on the same fields without a page to show them.
        indicator_page_model fields;
        fields.existing = r.formula;
        fields.series_name = r.name;
        fields.open_analysis();
    });
    register_signal_chart_tab();
    register_analysis_chart_tabs();

    indicator_dialog_slots& dialogs = indicator_dialogs();
    dialogs.filter_settings.provide(Tf_filter_zbpxz::run);
    dialogs.indicator_code.provide(Tf_zbcode::run);
    dialogs.custom_indicator.provide(Tf_addselfzb::run);
    dialogs.list_editor.provide(Tf_memo::run);
    set_indicators_changed_sender([] {
        if (f_main) f_main->send_to_pages(msg_indicators_changed);
    });

    c.pages.push_back({"f_zbpx", [](QWidget* owner) {
                           auto* page = new Tf_zbpx(owner);
                           return page_window{page, page};
                       }});
    register_subsystem(std::move(c));
}

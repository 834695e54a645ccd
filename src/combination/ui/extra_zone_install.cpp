/*
 * Enters the makers of the extra-zone tabs, the reset steps of the blue and sub pages and the
 * prize command into the registries of the window and the model. No page is built and nothing is
 * reset here; the stored functions do that when they are called.
 */
#include "combination/ui/extra_zone_install.h"

#include "combination/extra_zone_pages.h"
#include "combination/ui/blue_filter_page.h"
#include "combination/ui/double_zone_page.h"
#include "combination/ui/second_zone_page.h"
#include "combination/ui/tf_zh.h"
#include "combination/ui/zh_frame_registry.h"
#include "combination/zh_model.h"
#include "platform/errors.h"
#include "platform/messages.h"
#include "shell/ui/tf_qh.h"

void install_extra_zone_pages() {
    zh_tab_widgets().set(zh_tab::lhgl, [](Tf_zh& w, QWidget* page) { return new blue_filter_page(w, page); });
    zh_tab_widgets().set(zh_tab::fqgl, [](Tf_zh& w, QWidget* page) { return new second_zone_page(w, page); });
    zh_tab_widgets().set(zh_tab::sqzh, [](Tf_zh& w, QWidget* page) { return new double_zone_view(w, page); });
    zh_model::steps().resetbluecond.set([](zh_model& w) { blue_page().reset(w); });
    zh_model::steps().resetsubcond.set([](zh_model& w) { sub_page().reset(w); });
    zh_commands().set(zh_command_id::n_zqreward, [](Tf_zh& w) {
        const auto chosen = Tf_qh::run({});
        if (!chosen) return;
        // An orvanta_error ends here as a message to the user; exceptions of other types leave the
        // command.
        try {
            n_zqrewardClick(w.model(), chosen->text);
        } catch (const orvanta_error& e) {
            show_message(e.what());
        }
    });
}

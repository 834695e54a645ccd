/*
 * Builds the contract that ties the prediction windows to the rest of the program and registers
 * it. The logic part adds its share first; then come two page factories, the functions that answer
 * requests and one handler for an event. A page's window is created only when its factory is
 * called with an owner.
 */
#include "prediction/ui/install.h"

#include <utility>

#include "prediction/install.h"
#include "prediction/ui/tf_searchcond.h"
#include "prediction/ui/tf_predict.h"
#include "prediction/ui/tf_zhgl.h"
#include "prediction/ui/tf_zhgl_ssjh_editor.h"
#include "prediction/ui/tf_zhgl_searchgs.h"
#include "prediction/ui/tf_zhgl_ssjh_gs_library.h"
#include "prediction/ui/tf_zntj.h"
#include "shell/dialog_requests.h"
#include "shell/ui/subsystem_contract.h"

void install_prediction() {
    subsystem_contract c("prediction");
    install_prediction_logic(c);
    c.pages.push_back({"f_zhgl", [](QWidget* owner) {
                           auto* p = new Tf_zhgl(owner);
                           return page_window{p, p};
                       }});
    c.pages.push_back({"f_predict", [](QWidget* owner) {
                           auto* p = new Tf_predict(owner);
                           return page_window{p, p};
                       }});
    c.offer<plan_item_editor_request>(Tf_zhgl_ssjh_editor::run);
    c.offer<plan_library_request>(Tf_zhgl_ssjh_gs_library::run);
    // 智能推荐: the window answers with what the user handed over; once the shell has taken the
    // answer, the plans of every close are written back.
    c.offer<recommendation_request>(Tf_zntj::run);
    c.handle<recommendation_taken>([](const recommendation_taken&) { shared_instance<Tf_zntj>()->save_plans(); });
    c.offer<plan_formula_search_request>(Tf_zhgl_searchgs::run);
    c.offer<condition_search_request>(Tf_searchcond::run);
    // The contract is moved away here, so every page, offer and handler has to be added before
    // this line.
    register_subsystem(std::move(c));
}

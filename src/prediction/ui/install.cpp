#include "prediction/ui/install.h"

#include <utility>

#include "prediction/install.h"
#include "prediction/ui/tf_predict.h"
#include "prediction/ui/tf_zhgl.h"
#include "prediction/ui/tf_zhgl_ssjh_editor.h"
#include "prediction/ui/tf_zhgl_ssjh_gs_library.h"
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
    register_subsystem(std::move(c));
}

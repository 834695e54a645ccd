#include "combination/ui/install.h"

#include "combination/ui/tf_zh.h"
#include "combination/ui/zh_frame_registry.h"
#include "combination/zh_model.h"
#include "shell/ui/page_registry.h"

void install_combination() {
    register_page_factory("f_zh", [](QWidget* owner) {
        auto* window = new Tf_zh(owner);
        return page_window{window, window};
    });
    // The frame's own commands; the rest of the window's entries are provided by its later pieces.
    zh_commands().add("N4", [](Tf_zh& w) { w.resetallcond(); });
    zh_commands().add("n_zq_clearzh", [](Tf_zh& w) { w.n_zq_clearzhClick(); });
}

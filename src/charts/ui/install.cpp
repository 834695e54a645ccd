#include "charts/ui/install.h"

#include <utility>

#include "charts/ui/tf_bh.h"
#include "charts/ui/tf_jgcl.h"
#include "shell/dialog_requests.h"
#include "shell/ui/subsystem_contract.h"

void install_charts() {
    subsystem_contract c("charts");
    c.offer<transform_request>(Tf_bh::run);
    c.offer<interval_view_request>(Tf_jgcl::run);
    register_subsystem(std::move(c));
}

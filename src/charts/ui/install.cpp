/*
 * Announces the charts subsystem to the shell: page factories and request handlers are collected
 * in one contract, which is then handed over whole. The tab contents go into their own table
 * first, so they are in place before the contract that offers their page is registered.
 */
#include "charts/ui/install.h"

#include <utility>

#include "charts/ui/extend_image_tab.h"
#include "charts/ui/feature_image_tab.h"
#include "charts/ui/field_matrix_tab.h"
#include "charts/ui/glfx_tab.h"
#include "charts/ui/tf_bh.h"
#include "charts/ui/tf_jgcl.h"
#include "charts/ui/tf_moredb.h"
#include "charts/ui/tf_tjq.h"
#include "charts/ui/xsxk_tab.h"
#include "charts/ui/zhxt_tab.h"
#include "shell/dialog_requests.h"
#include "shell/ui/page_registry.h"
#include "shell/ui/subsystem_contract.h"

void register_moredb_tabs() {
    register_zhxt_tab();
    register_xsxk_tab();
    register_glfx_tab();
    register_feature_image_tab();
    register_field_matrix_tab();
    register_extend_image_tab();
}

void install_charts() {
    subsystem_contract c("charts");
    register_moredb_tabs();
    // The lambda only describes how to build the page; nothing is constructed until it is called
    // with an owner.
    c.pages.push_back({"f_moredb", [](QWidget* owner) {
                           auto* page = new Tf_moredb(owner);
                           return page_window{page, page};
                       }});
    c.offer<transform_request>(Tf_bh::run);
    c.offer<interval_view_request>(Tf_jgcl::run);
    c.pages.push_back({"f_tjq", [](QWidget* owner) {
                           auto* page = new Tf_tjq(owner);
                           return page_window{page, page};
                       }});
    // The contract is moved away here, so pages and offers have to be added above this line.
    register_subsystem(std::move(c));
}

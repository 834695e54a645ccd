#pragma once
// The trend analysis window "综合分析" (f_fxd) brought into the page area on one of its chart tabs,
// named by the tab's object name (e.g. "ts_hns"), as the combination window's extension links ask.
#include <string>

#include "platform/typed_requests.h"

struct trend_tab_request {
    static constexpr const char* request_name = "trend_tab";
    using answer = void;
    std::string tab{};
};

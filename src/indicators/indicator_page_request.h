#pragma once
// "指标剖析" handed to the indicator management page (f_zbpx): the page's edits take the formula
// (e_yyzb) and the name (e_zbmm), its value range is emptied, "选择已有指标" is chosen and
// "开始剖析" runs, so the page shows afterwards what was analysed and the user can change it there.
//   ask(indicator_page_analysis_request{.formula = "combine(z_hz,z_kd,7)", .name = "combine(z_hz,z_kd,7)"});
#include <string>

#include "platform/typed_requests.h"

struct indicator_page_analysis_request {
    static constexpr const char* request_name = "indicator_page_analysis";
    using answer = void;
    std::string formula{};
    std::string name{};
};

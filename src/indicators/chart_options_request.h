#pragma once
// The trend window's chart options "图表设置" (f_chart_set), which the analysis window's signal
// chart also opens: true when the user accepted the options (they are then in the settings).
// Once options are accepted, chart_settings_changed (shell/shell_events.h) goes out so that every
// chart takes them over.
#include "platform/typed_requests.h"

struct chart_options_request {
    static constexpr const char* request_name = "chart_options";
    using answer = bool;
};

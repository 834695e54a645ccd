#pragma once
// What the combination window's operations ask of the desktop beyond the shared services
// (shell/desktop.h), filled by install_combination(): the message to the chart pages after the
// forecast row changed. Tests put recorders in its place.
#include <functional>
#include <string>

#include "store/named_registry.h"

struct zh_desktop_slots {
    // msg_draws_changed to the chart pages (the forecast row of work_set changed).
    named_slot<std::function<void()>> chart_pages_draws_changed{"zh_chart_pages_draws_changed"};
};
zh_desktop_slots& zh_desktop();

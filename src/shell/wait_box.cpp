#include "shell/wait_box.h"

#include <utility>

namespace {
wait_handler& handler() {
    static wait_handler h;
    return h;
}
}  // namespace

void show_wait(const std::string& text) {
    if (handler()) handler()(text);
}

wait_handler set_wait_handler(wait_handler h) { return std::exchange(handler(), std::move(h)); }

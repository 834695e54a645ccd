#pragma once
// The window's operations end on an error of the engines or the files by showing it.
#include "platform/errors.h"
#include "platform/messages.h"

// Runs the operation; an error of the engines or the files is shown and ends it.
template <class F>
void shown(F&& f) {
    try {
        f();
    } catch (const orvanta_error& e) {
        show_message(e.what());
    }
}

#pragma once
// The windows' operations end on an error of the engines or the files by showing it: one wrapper
// for every window, so that no file keeps a copy under a name of its own.
#include "platform/errors.h"
#include "platform/messages.h"

// Runs the operation; an error of the engines or the files is shown and ends it.
template <class F>
void guarded(F&& f) {
    try {
        f();
    } catch (const orvanta_error& e) {
        show_message(e.what());
    }
}

/*
 * Passes wait texts on as requests and keeps the state that the box's view reads.
 */
#include "shell/wait_box.h"

#include "shell/dialog_requests.h"

void show_wait(const std::string& text) { ask(wait_box_request{text}); }

void wait_box_model::apply(const std::string& text, int text_width) {
    text_ = text;
    label_width_ = text_width + 30;
    just_shown_ = false;
    if (text.empty()) {
        shown_ = false;
        animating_ = false;
        return;
    }
    // Read before shown_ is set, so a new text in a visible box leaves it false.
    just_shown_ = !shown_;
    shown_ = true;
    animating_ = true;
}

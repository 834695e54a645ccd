#pragma once
// What the combination window's operations ask of the desktop, filled by install_combination():
// a long job with its progress bar and cancel button, the viewer for the listings and printouts
// (in place of notepad), the clipboard, the window's sounds, and the message to the chart pages
// after the forecast row changed. Tests put recorders in their place.
#include <functional>
#include <string>

#include "store/evaluation_job.h"
#include "store/named_registry.h"

struct zh_desktop_slots {
    // Runs work(control) while a progress bar with `text` and a cancel button shows, the windows
    // kept responsive; completed := true when it ran to its end, false when cancelled. An error of
    // the work is raised again to the caller.
    using long_job =
        std::function<void(const std::string& text, const std::function<void(job_control&)>& work, bool& completed)>;
    named_slot<long_job> run_long_job{"zh_run_long_job"};
    // Shows a text file of the program (GBK, CR LF) in a read-only viewer.
    named_slot<std::function<void(const std::string& caption, const std::string& path)>> show_text_file{
        "zh_show_text_file"};
    // Plain text onto the clipboard; the text is the slot's to keep or release.
    named_slot<std::function<void(std::string text)>> to_clipboard{"zh_to_clipboard"};
    // app_dir + the relative sound file, played without waiting.
    named_slot<std::function<void(const std::string& relative)>> play_sound{"zh_play_sound"};
    // msg_draws_changed to the chart pages (the forecast row of work_set changed).
    named_slot<std::function<void()>> chart_pages_draws_changed{"zh_chart_pages_draws_changed"};
};
zh_desktop_slots& zh_desktop();

// The long job through the slot, or on this thread when no window provides one (tests, the batch
// filter without a window); the result as the slot's. The type-level state is frozen for the whole
// job (its writers raise state_error, timers that change it hold off).
bool run_long_job(const std::string& text, const std::function<void(job_control&)>& work);

// The process's current folder, where the window's file dialogs start.
std::string current_folder();

#pragma once
// What every subsystem asks of the desktop, whichever window it works for: a long job with its
// progress bar and cancel button, the read-only viewer for text files of the program (in place of
// notepad), the clipboard and the program's sounds. The shell's widget layer fills the slots
// (register_desktop_services); tests put recorders in their place.
#include <functional>
#include <string>

#include "store/evaluation_job.h"
#include "store/named_registry.h"

struct desktop_slots {
    // Runs work(control) while a progress bar with `text` and a cancel button shows, the windows
    // kept responsive; completed := true when it ran to its end, false when cancelled. An error of
    // the work is raised again to the caller.
    using long_job =
        std::function<void(const std::string& text, const std::function<void(job_control&)>& work, bool& completed)>;
    named_slot<long_job> run_long_job{"run_long_job"};
    // Shows a text file of the program (GBK, CR LF) in a read-only viewer.
    named_slot<std::function<void(const std::string& caption, const std::string& path)>> show_text_file{
        "show_text_file"};
    // Plain text onto the clipboard; the text is the slot's to keep or release.
    named_slot<std::function<void(std::string text)>> to_clipboard{"to_clipboard"};
    // app_dir + the relative sound file, played without waiting.
    named_slot<std::function<void(const std::string& relative)>> play_sound{"play_sound"};
};
desktop_slots& desktop();

// The long job through the slot, or on this thread when no window provides one (tests, a batch
// run without a window); the result as the slot's. Work that takes over a second goes through here,
// on data of its own: it runs on another thread while the windows keep painting. The type-level
// state is frozen for the whole job (its writers raise state_error, timers that change it hold off).
bool run_long_job(const std::string& text, const std::function<void(job_control&)>& work);

/*
 * Writes the stores when the program ends and then empties them. save_all, save_stores and
 * save_unattended share write_stores, which runs the items of the close sequence one by one
 * through attempt, so a failing item does not keep the later ones from being written. Each run
 * leaves its result in failed_. Once save_all has set released_, neither it nor save_unattended
 * writes again, because the stores in memory are empty by then.
 */
#include "shell/shutdown.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/app_dir.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "shell/program_sequence.h"
#include "shell/program_title.h"
#include "shell/startup.h"
#include "shell/wait_box.h"

bool shutdown_sequence::confirm_close() { return ask_yes_no(close_question, close_caption); }

// The error goes to the list when collected_errors_ is set, otherwise into a message box. No
// exception leaves this method, which is what lets the loops over saves and releases carry on.
bool shutdown_sequence::attempt(const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const std::exception& e) {
        if (collected_errors_)
            collected_errors_->push_back(e.what());
        else
            show_message(e.what(), program_title);
    } catch (...) {
        if (collected_errors_)
            collected_errors_->push_back("未知错误");
        else
            show_message("未知错误", program_title);
    }
    failed_ = true;
    return false;
}

bool shutdown_sequence::save_all() {
    {
        // The inner block ends the wait scope before the question below is asked.
        const wait_scope wait(close_wait_text);
        // A start that stopped before the draw tables existed has nothing worth writing.
        if (!startup_.tables_created() || released_) return true;
        write_stores();
        for (int i = 0; i <= 4; ++i) {
            const std::string restore = app_path("hfset" + std::to_string(i) + ".zh");
            if (file_exists(restore)) remove_file(restore);
        }
    }
    // Answering No leaves the stores filled and released_ false, so a later close can save again.
    if (failed_ && !ask_yes_no("部分设置未能保存。仍然退出本软件吗？", close_caption)) return false;
    release_stores();
    released_ = true;
    return true;
}

std::vector<std::string> shutdown_sequence::save_unattended() {
    std::vector<std::string> errors;
    // A save under way (an end that came in a loop the close's save runs) is left to finish.
    if (!startup_.tables_created() || released_ || stopped_ || writing_) return errors;
    collected_errors_ = &errors;
    write_stores();
    // The list is a local of this call, so the pointer must not outlive it; later failures go to
    // message boxes again.
    collected_errors_ = nullptr;
    return errors;
}

bool shutdown_sequence::save_stores() {
    if (!startup_.tables_created()) return true;
    {
        const wait_scope wait(wait_text_saving);
        write_stores();
    }
    return !failed_;
}

bool shutdown_sequence::keeps_edits(store_id id) const { return startup_.tables_created() && stores_.loaded(id); }

void shutdown_sequence::write_stores() {
    writing_ = true;
    // The destructor clears writing_ even when an exception leaves this method; otherwise
    // save_unattended would return early from then on.
    struct done_writing {
        bool& writing;
        ~done_writing() { writing = false; }
    } done{writing_};
    // Reset for each run, so an earlier failure does not make this one count as failed.
    failed_ = false;
    for (const sequence_item& item : program_sequence(&sequence_keys::close, stores_, startup_.steps(),
                                                      [](program_stores&st, store_id id) { st.save(id); }))
        attempt(item.work);
}

void shutdown_sequence::release_stores() {
    // In the order of the saves, then the stores the close does not write.
    std::vector<std::string> order;
    for (const sequence_entry& e : sequence_of(&sequence_keys::close, stores_.registry(), step_registry("step")))
        order.push_back(e.name);
    for (const std::string& name : stores_.registry().names()) {
        if (std::find(order.begin(), order.end(), name) == order.end()) order.push_back(name);
    }
    // Released one by one, so a store that fails to release does not hold back the others.
    for (const std::string& name : order) attempt([&] { stores_.release({name}); });
}

#include "shell/shutdown.h"

#include <exception>
#include <string>

#include "platform/app_dir.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "shell/program_title.h"
#include "shell/startup.h"
#include "shell/wait_box.h"

bool shutdown_sequence::confirm_close() { return ask_yes_no(close_question, close_caption); }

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
    show_wait(close_wait_text);
    // A start that stopped before the draw tables existed has nothing worth writing.
    if (!startup_.tables_created() || released_) {
        show_wait("");
        return true;
    }
    write_stores();
    for (int i = 0; i <= 4; ++i) {
        const std::string restore = app_path("hfset" + std::to_string(i) + ".zh");
        if (file_exists(restore)) remove_file(restore);
    }
    show_wait("");
    if (failed_ && !ask_yes_no("部分设置未能保存。仍然退出本软件吗？", close_caption)) return false;
    for (int i = 0; i < store_count; ++i) attempt([&] { stores_.release(static_cast<store_id>(i)); });
    released_ = true;
    return true;
}

std::vector<std::string> shutdown_sequence::save_unattended() {
    std::vector<std::string> errors;
    if (!startup_.tables_created() || released_ || stopped_) return errors;
    collected_errors_ = &errors;
    write_stores();
    collected_errors_ = nullptr;
    return errors;
}

bool shutdown_sequence::save_stores() {
    if (!startup_.tables_created()) return true;
    show_wait(wait_text_saving);
    write_stores();
    show_wait("");
    return !failed_;
}

bool shutdown_sequence::keeps_edits(store_id id) const { return startup_.tables_created() && stores_.loaded(id); }

void shutdown_sequence::write_stores() {
    failed_ = false;
    const store_id order[] = {store_id::history,        store_id::control_ini,    store_id::datainfo,
                              store_id::predict_xml,    store_id::zhgl_xml,       store_id::ssjh_library,
                              store_id::alarm_settings, store_id::indicator_sets, store_id::vergrid_default};
    for (store_id id : order) attempt([&] { stores_.save(id); });
    attempt([&] { startup_.run_step(program_step::exit_conditions); });
}

#pragma once
// The main window's close: the question, then the saves in the program's fixed order. Only the
// stores that loaded are written, so a start that failed part-way never replaces the user's files
// with defaults or empty lists.
#include <functional>
#include <string>
#include <vector>

#include "shell/program_stores.h"

class startup_sequence;

inline constexpr const char* close_question = "是否退出本软件？";
inline constexpr const char* close_caption = "关闭软件确认";
inline constexpr const char* close_wait_text = "正在保存配置，稍后即将退出软件。";

class shutdown_sequence {
public:
    shutdown_sequence(program_stores& stores, const startup_sequence& startup) : stores_(stores), startup_(startup) {}

    // "是否退出本软件？" with Yes and No (No the default). True only for Yes.
    static bool confirm_close();

    // Everything after the user said Yes, up to the point where the windows are freed: the saves of
    // the loaded stores, the combination window's exit conditions (the exit_conditions step), the
    // restore files, and last the release of what the stores keep in memory. True when the program
    // may end. A save that fails is reported and the others still run; the user is then asked
    // whether to quit anyway, so that what could not be written is not lost unasked.
    bool save_all();

    // The same saves without the question and without emptying anything: the program goes on
    // (the self-update saves first because it ends the program without its close). A failed save
    // has been reported; false then.
    bool save_stores();

    // An end that does not pass through the close (a termination signal, a desktop logout): the
    // same saves without a question, the wait box or a message box. Nothing is emptied, so the
    // program may go on (a cancelled logout). Nothing is written once save_all has emptied the
    // stores. The errors, as texts.
    std::vector<std::string> save_unattended();

    // Whether edits of the store outlast this run: it loaded, and the start got as far as the draw
    // tables (a start that stopped before them writes nothing at close). The play-way list, which
    // its dialog writes, loads only after the tables too.
    bool keeps_edits(store_id id) const;

    // The self-update has saved, replaced files and now ends the program: from here on nothing is
    // written, so no store overwrites a file the update installed.
    void stop_saving() { stopped_ = true; }

private:
    void write_stores();
    void release_stores();
    bool attempt(const std::function<void()>& work);

    program_stores& stores_;
    const startup_sequence& startup_;
    bool failed_ = false;
    bool released_ = false;
    bool stopped_ = false;
    bool writing_ = false;
    std::vector<std::string>* collected_errors_ = nullptr;  // set while saving unattended
};

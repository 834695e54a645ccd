/*
 * Keeps the play ways as lines of text in one list for the whole process, loads and saves that
 * list, and edits it for the dialog. The model holds a reference to the list, so its buttons
 * change the caller's entries at once and a rejected accept undoes nothing; writing the file is a
 * separate call. The selection is -1 or an index into the list, and the editing methods adjust it
 * whenever entries move.
 */
#include "shell/playway_list.h"

#include <utility>

#include "store/lottery_types.h"
#include "store/work_set_rebuild.h"
#include "platform/app_dir.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/text_codec.h"
#include "platform/text_lines.h"
#include "shell/text_numbers.h"

std::string playway_list_file() { return app_path("save/cpplaywayset.cps"); }

std::vector<std::string>& playway_entries() {
    // Made on the first call and never replaced, so a reference held by a dialog model stays good
    // when a load assigns new contents.
    static std::vector<std::string> entries;
    return entries;
}

std::string playway_default_entry() {
    return std::string(original_playway_name) + playway_join + original_playway_site(type_main_count, type_extra_count);
}

void load_playway_list() {
    const std::string file = playway_list_file();
    if (!file_exists(file)) {
        make_folders(app_path("save"));
        // The new file is read back below, so a first start and later starts fill the list the
        // same way.
        write_file_atomic(file, utf8_to_gbk(playway_default_entry()) + "\r\n");
    }
    playway_entries() = read_gbk_lines(file, line_breaks::any);
}

void save_playway_list() {
    std::string text;
    for (const std::string& entry : playway_entries()) text += entry + "\r\n";
    write_file_atomic(playway_list_file(), utf8_to_gbk(text));
}

playway_parts split_playway_entry(const std::string& entry) {
    const std::size_t blank = entry.find(' ');
    if (blank == std::string::npos) return {"", trimmed(entry)};
    // The second part still starts with the joining blanks, which trimming removes: "A
    // 123456+7" gives "A" and "123456+7". A leading blank gives an empty name.
    return {trimmed(entry.substr(0, blank)), trimmed(entry.substr(blank))};
}

void playway_dialog_model::start(const playway_request& request) {
    // Cleared first, so that modify, remove and the moves refuse to act when no entry matches.
    selected_ = -1;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (split_playway_entry(entries_[i]).site == request.current_site) {
            select(static_cast<int>(i));
            return;
        }
    }
    site = request.current_site;
}

void playway_dialog_model::select(int index) {
    // An index outside the list leaves the selection and both edits as they were.
    if (index < 0 || index >= static_cast<int>(entries_.size())) return;
    selected_ = index;
    playway_parts parts = split_playway_entry(entries_[static_cast<std::size_t>(index)]);
    name = std::move(parts.name);
    site = std::move(parts.site);
}

std::string playway_dialog_model::entry_text() const { return trimmed(name) + playway_join + trimmed(site); }

// Appends at the end without looking for duplicates; the selection stays on its old entry.
void playway_dialog_model::add() { entries_.push_back(entry_text()); }

bool playway_dialog_model::modify() {
    if (selected_ < 0) {
        show_message(playway_modify_unselected);
        return false;
    }
    entries_[static_cast<std::size_t>(selected_)] = entry_text();
    return true;
}

bool playway_dialog_model::remove() {
    if (selected_ < 0) {
        show_message(playway_delete_unselected);
        return false;
    }
    entries_.erase(entries_.begin() + selected_);
    // The old index would now name the following entry or lie past the end. The edits keep their
    // texts, so add can bring the entry back.
    selected_ = -1;
    return true;
}

bool playway_dialog_model::move_up() {
    if (selected_ < 0) {
        show_message(playway_up_unselected);
        return false;
    }
    // At the top nothing moves, yet the answer is still true, as false means only that nothing was
    // selected. Otherwise the selection follows its entry: index 2 swaps with 1 and becomes 1.
    if (selected_ > 0) {
        std::swap(entries_[static_cast<std::size_t>(selected_)], entries_[static_cast<std::size_t>(selected_ - 1)]);
        --selected_;
    }
    return true;
}

bool playway_dialog_model::move_down() {
    if (selected_ < 0) {
        show_message(playway_down_unselected);
        return false;
    }
    // Comparing selected_ + 1 with the size keeps the swap partner inside the list; the last entry
    // stays put and still gives true.
    if (selected_ + 1 < static_cast<int>(entries_.size())) {
        std::swap(entries_[static_cast<std::size_t>(selected_)], entries_[static_cast<std::size_t>(selected_ + 1)]);
        ++selected_;
    }
    return true;
}

bool playway_dialog_model::accept() const {
    const std::string positions = trimmed(site);
    if (positions.empty()) {
        show_message(playway_empty_site_text);
        return false;
    }
    // A malformed text would stop the rebuild after the settings were changed, and every later start.
    if (!playway_site_valid(positions)) {
        show_message(playway_bad_site_text);
        return false;
    }
    return true;
}

// Checks nothing itself, so accept has to come first; the name is passed on untrimmed, unlike in
// entry_text.
playway_result playway_dialog_model::result() const { return {name, trimmed(site)}; }

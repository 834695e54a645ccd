/*
 * Carries out the alarm page's edits directly on the shared alarm_list(); of these functions only
 * save_alarms_as() writes a file. The caller has to ask may_edit_alarm_list() first, since the
 * edits do not ask it themselves. Selections arrive as raw indexes, are cleaned by
 * in_list_order(), and hold only until a deletion renumbers the list. Combining builds on
 * deletion: compound_alarms() checks the new formula, drops its sources through delete_alarms()
 * and appends the result.
 */
#include "shell/alarm_list_editing.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <functional>
#include <set>

#include "platform/files.h"
#include "store/lottery_types.h"
#include "platform/messages.h"
#include "shell/alarm_data.h"
#include "shell/alarm_files.h"
#include "shell/store_edit_guard.h"

bool may_edit_alarm_list() {
    if (!may_edit_store(store_id::alarm_settings)) return false;
    if (!alarm_set_file_failed()) return true;
    refuse_store_edit(store_id::alarm_settings);
    return false;
}

std::size_t add_alarms(const alarm_texts& texts) {
    const std::vector<std::string> captions = alarm_text_parts(texts.caption);
    const std::vector<std::string> formulas = alarm_text_parts(texts.formula);
    const std::vector<std::string> params = alarm_text_parts(texts.param);
    // The formulas decide how many alarms arise: three formulas with one caption give three
    // alarms, the last two with an empty caption.
    for (std::size_t i = 0; i < formulas.size(); ++i) {
        alarm_list().push_back(
            {i < captions.size() ? captions[i] : "", formulas[i], i < params.size() ? params[i] : "", texts.addition});
    }
    if (formulas.size() > 1)
        show_message("任意码条件已转换成" + std::to_string(formulas.size()) + "个具体的警报条件。");
    return formulas.size();
}

std::optional<std::string> alarm_param_for_modify(std::size_t index) {
    if (index >= alarm_list().size()) return std::nullopt;
    // compound_alarms() stores an empty parameter text, and that is what marks an alarm as not
    // modifiable here.
    if (alarm_list()[index].str_param.empty()) {
        show_message("此条件不能修改!");
        return std::nullopt;
    }
    return alarm_list()[index].str_param;
}

bool modify_alarm(std::size_t index, const alarm_texts& texts) {
    if (index >= alarm_list().size()) return false;
    if (alarm_text_parts(texts.formula).size() > 1) {
        show_message("修改时不能将单码报警的号码设成任意码。");
        return false;
    }
    alarm_list()[index] = {texts.caption, texts.formula, texts.param, texts.addition};
    return true;
}

namespace {

// The selected indexes inside the list, ascending, each once.
std::vector<std::size_t> in_list_order(const std::vector<std::size_t>& selected) {
    // The set sorts and drops repeats: with six alarms, a selection of 4, 1, 4, 9 becomes 1, 4.
    std::set<std::size_t> sorted;
    for (const std::size_t i : selected) {
        if (i < alarm_list().size()) sorted.insert(i);
    }
    return {sorted.begin(), sorted.end()};
}

}  // namespace

bool can_compound(const std::vector<std::size_t>& selected) {
    if (in_list_order(selected).size() >= 2) return true;
    show_message(compound_needs_two);
    return false;
}

std::string compound_default_name(const std::vector<std::size_t>& selected) {
    std::string name = "条件复合：";
    bool first = true;
    for (const std::size_t i : in_list_order(selected)) {
        if (!first) name += "、";
        name += alarm_list()[i].str_caption;
        first = false;
    }
    return name + "的";
}

bool compound_alarms(const std::vector<std::size_t>& selected, compound_relation relation, const std::string& caption) {
    const std::vector<std::size_t> chosen = in_list_order(selected);
    if (chosen.size() < 2) return false;
    const char* op = relation == compound_relation::and_ ? "&" : relation == compound_relation::or_ ? "#" : "^";
    const char* word = relation == compound_relation::and_ ? "与" : relation == compound_relation::or_ ? "或" : "异或";
    std::string formula;
    for (const std::size_t i : chosen) {
        if (!formula.empty()) formula += op;
        // Brackets keep each source formula whole beside the new operator: A and B joined by and_
        // give (A)&(B).
        formula += "(" + alarm_list()[i].str_zb + ")";
    }
    // Checked before anything is deleted, so a refused formula leaves the sources in place.
    if (const auto error = alarm_formula_error(formula)) {
        show_message(*error);
        return false;
    }
    std::string name = caption;
    // Taking the byte as unsigned keeps Chinese captions intact; as negative values their bytes
    // would count as blanks.
    const auto blank = [](unsigned char c) { return c <= ' '; };
    while (!name.empty() && blank(static_cast<unsigned char>(name.front()))) name.erase(name.begin());
    while (!name.empty() && blank(static_cast<unsigned char>(name.back()))) name.pop_back();
    // Must come before the deletion, because the default name reads the captions through the old
    // indexes.
    if (name.empty()) name = compound_default_name(chosen) + word + "关系复合";
    // The first chosen index serves as current line only to pass the range check in
    // delete_alarms(); the returned line is not needed.
    delete_alarms(chosen, static_cast<int>(chosen.front()));
    alarm_list().push_back({name, formula, "", false});
    return true;
}

int delete_alarms(const std::vector<std::size_t>& selected, int current) {
    if (current < 0 || static_cast<std::size_t>(current) >= alarm_list().size()) return current;
    const std::vector<std::size_t> drop = in_list_order(selected);
    std::vector<talarminfodata> kept;
    for (std::size_t i = 0; i < alarm_list().size(); ++i) {
        // The indexes refer to the list before any removal, so survivors move to a new list
        // instead of the others being erased one by one. The search relies on the ascending order
        // from in_list_order().
        if (!std::binary_search(drop.begin(), drop.end(), i)) kept.push_back(std::move(alarm_list()[i]));
    }
    alarm_list() = std::move(kept);
    return static_cast<std::size_t>(current) < alarm_list().size() ? current : -1;
}

bool clear_alarms_asking() {
    if (!ask_yes_no("是否清除已有警报设置？", "确认")) return false;
    alarm_list().clear();
    return true;
}

void rename_alarm(std::size_t index, const std::string& caption) {
    if (index < alarm_list().size()) alarm_list()[index].str_caption = caption;
}

std::string alarm_file_extension() { return std::to_string(work_main_count) + "ini"; }

std::string alarm_file_filter() {
    const std::string ext = alarm_file_extension();
    return "警报设置文件(*." + ext + ")|*." + ext;
}

namespace {

bool reporting(const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const std::exception& e) {
        show_message(e.what());
        return false;
    }
}

}  // namespace

bool save_alarms_as() {
    const auto chosen = messages().choose_save_file("保存警报设置", alarm_file_filter(), working_folder());
    // An empty name stops here, since save_alarm_set() would take it for the default file.
    if (!chosen || chosen->empty()) return false;
    std::string file = *chosen;
    const std::string ext = "." + alarm_file_extension();
    if (file.find(ext) == std::string::npos) file += ext;
    return reporting([&] { save_alarm_set(file); });
}

bool load_alarms_from() {
    const auto chosen = messages().choose_open_file("载入警报设置", alarm_file_filter(), working_folder());
    if (!chosen || chosen->empty()) return false;
    // The list is replaced only after the whole file was read, so a failure shown here leaves the
    // current alarms.
    return reporting([&] { load_alarm_set(*chosen); });
}

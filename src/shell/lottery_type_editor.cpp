/*
 * Edits one slot of the shared lottery_types table through text fields. choose turns the slot's
 * values into texts, and store parses them into a copy, checks it, puts it into the table and then
 * writes the file. start comes first in each showing, since it clears the saved flag and fills the
 * texts. Choosing a slot reloads the texts from the table, so edits that were not stored are lost.
 */
#include "shell/lottery_type_editor.h"

#include <exception>

#include "store/lottery_types.h"
#include "platform/errors.h"
#include "platform/messages.h"
#include "shell/text_numbers.h"

namespace {

// A byte of the type file: a whole number 0..255.
uint8_t byte_of(const std::string& text) {
    // The range is checked before the cast, which would otherwise wrap 256 to 0 unnoticed.
    const int32_t v = text_to_int(trimmed(text));
    if (v < 0 || v > 255) throw range_error("数值超出范围：" + trimmed(text));
    return static_cast<uint8_t>(v);
}

}  // namespace

void lottery_type_editor_model::start(const lottery_type_edit_request& request) {
    saved_ = false;
    // choose ignores an invalid slot, so slot 0 is substituted here; otherwise the texts of an
    // earlier showing would remain.
    choose(request.current_slot >= 0 && request.current_slot < lottery_type_slots ? request.current_slot : 0);
}

std::vector<std::string> lottery_type_editor_model::captions() const {
    std::vector<std::string> names;
    for (const tcpstyle& t : lottery_types) names.push_back(t.name);
    return names;
}

void lottery_type_editor_model::choose(int slot) {
    if (slot < 0 || slot >= lottery_type_slots) return;
    slot_ = slot;
    const tcpstyle& t = lottery_types[static_cast<std::size_t>(slot)];
    texts.name = t.name;
    texts.main_count = std::to_string(t.main_count);
    texts.extra_count = std::to_string(t.extra_count);
    texts.main_from = std::to_string(t.main_min);
    texts.extra_from = std::to_string(t.extra_min);
    texts.main_to = std::to_string(t.main_max);
    texts.extra_to = std::to_string(t.extra_max);
    texts.has_extra = t.has_extra == 1;
    texts.style = t.lotto_style == 1 ? cpstyle_lotto_style : cpstyle_digit_style;
}

bool lottery_type_editor_model::store() {
    // Working on a copy also carries over the fields this editor does not show.
    tcpstyle t = lottery_types[static_cast<std::size_t>(slot_)];
    try {
        // Everything is read before the slot changes, so a refused text leaves no half-edited type.
        t.main_count = byte_of(texts.main_count);
        t.extra_count = byte_of(texts.extra_count);
        t.name = texts.name;
        t.has_extra = texts.has_extra ? 1 : 0;
        // The count is zeroed only after its text was parsed, so even with the box unticked an
        // unreadable extra count is refused.
        if (!texts.has_extra) t.extra_count = 0;
        t.main_min = byte_of(texts.main_from);
        t.main_max = byte_of(texts.main_to);
        t.extra_min = byte_of(texts.extra_from);
        t.extra_max = byte_of(texts.extra_to);
        t.lotto_style = texts.style == cpstyle_lotto_style ? 1 : 0;
        // A draw row holds the numbers a play way can name (7 in a part); more would break every
        // window of the type once it is chosen.
        if (t.main_count < 1 || t.main_count > cpstyle_max_main_count)
            throw range_error("开奖主号个数只能是1到" + std::to_string(cpstyle_max_main_count) + "个");
        if (t.extra_count > cpstyle_max_extra_count)
            throw range_error("特别号个数只能是0到" + std::to_string(cpstyle_max_extra_count) + "个");
    } catch (const std::exception& e) {
        show_message(e.what());
        return false;
    }
    // From here on the new values are in effect in memory, even if writing the file fails. In that
    // case saved_ keeps its earlier value, so a previous successful save in the same showing still
    // counts.
    lottery_types[static_cast<std::size_t>(slot_)] = t;
    try {
        save_lottery_types();
    } catch (const std::exception& e) {
        show_message(e.what());
        return false;
    }
    saved_ = true;
    return true;
}

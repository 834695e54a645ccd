/*
 * Answers whether edits of a store will be kept, by asking one replaceable check held for the
 * whole program. may_edit_store combines the question with the refusal message.
 */
#include "shell/store_edit_guard.h"

#include <utility>

#include "platform/messages.h"

namespace {

// A static inside the function is built at first use, so the check can be set at any point of the
// start.
store_edits_check& current_check() {
    static store_edits_check check;
    return check;
}

}  // namespace

const char* store_caption(store_id id) {
    const store_row* row = registered_stores().find(id.name);
    return row ? row->caption : "";
}

std::string store_not_loaded_text(store_id id) {
    return std::string(store_caption(id)) +
           "没有载入（见启动时的提示），在这里所做的修改无法保存。请排除问题后重新启动本软件。";
}

store_edits_check set_store_edits_check(store_edits_check check) {
    return std::exchange(current_check(), std::move(check));
}

bool store_edits_kept(store_id id) {
    const store_edits_check& check = current_check();
    // The empty check is tested first because calling an empty std::function throws.
    return !check || check(id);
}

void refuse_store_edit(store_id id) { show_message(store_not_loaded_text(id)); }

bool may_edit_store(store_id id) {
    if (store_edits_kept(id)) return true;
    refuse_store_edit(id);
    return false;
}

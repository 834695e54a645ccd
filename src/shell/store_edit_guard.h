#pragma once
// Whether the user's edits of a store can outlast this run. The close writes only the stores that
// loaded, and nothing at all after a start that stopped before the draw tables; a window that went
// on accepting edits of such a store would lose them silently. So every window that edits a store
// asks here first and, when the edits could not be kept, refuses with a message naming what did
// not load, and changes nothing.
#include <functional>
#include <string>

#include "store/store_registry.h"

// What the refusal calls the store ("开奖数据", "警报设置", ...): the caption of its row, empty
// when nothing registered it.
const char* store_caption(store_id id);
// caption + "没有载入（见启动时的提示），在这里所做的修改无法保存。请排除问题后重新启动本软件。"
std::string store_not_loaded_text(store_id id);

// The running program's answer whether edits of a store are kept; the main window sets the
// close's own answer while it exists. Without one (a window made on its own) edits count as kept.
// Returns the check set before, so that a test can put it back.
using store_edits_check = std::function<bool(store_id)>;
store_edits_check set_store_edits_check(store_edits_check check);

// The check alone, without a message.
bool store_edits_kept(store_id id);
// Shows store_not_loaded_text; for a part of a store that did not load although the store did.
void refuse_store_edit(store_id id);
// True when edits of the store may go on; otherwise the refusal has been shown.
bool may_edit_store(store_id id);

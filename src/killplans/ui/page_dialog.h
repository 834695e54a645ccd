#pragma once
// The page's one instance of a dialog that keeps its fields for the program's run: made on first
// use as a child of the page, and shown again later as the user left it.
#include <QString>

#include "killplans/ui/tf_tdsh.h"

template <class Dialog>
Dialog& page_dialog(Tf_tdsh& page) {
    if (auto* kept = page.findChild<Dialog*>(QString(), Qt::FindDirectChildrenOnly)) return *kept;
    return *new Dialog(page, &page);
}

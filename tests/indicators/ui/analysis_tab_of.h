#pragma once
// A tab of the series analysis window, found as a user finds it: by its page, whose sheet name is
// the tab's object name.
#include <QString>
#include <stdexcept>
#include <string>

#include "indicators/analysis_window_model.h"
#include "indicators/ui/analysis_tab.h"
#include "indicators/ui/tf_zbpxz.h"

inline analysis_tab* tab_of(const Tf_zbpxz& window, analysis_page page) {
    const std::string_view sheet = analysis_pages[static_cast<std::size_t>(page)].sheet;
    auto* tab = window.findChild<analysis_tab*>(QString::fromUtf8(sheet.data(), static_cast<qsizetype>(sheet.size())));
    if (!tab) throw std::runtime_error("no analysis tab " + std::string(sheet));
    return tab;
}

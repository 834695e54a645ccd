// The shipped help page against the windows as they are built: every tab, button and menu entry of
// the pages and the window it describes is named in it, read from the widgets themselves, so that
// a caption changed or added in a window without the page following fails here.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <algorithm>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ssq_program_fixture.h"
#include "support/platform/build_paths.h"
#include "indicators/ui/analysis_opener.h"
#include "indicators/ui/tf_zbpxz.h"
#include "platform/files.h"
#include "shell/ui/tf_main.h"
#include "support/platform/recording_messages.h"
#include "support/platform/test_folder.h"
#include "support/store/work_set_fixture.h"
#include "support/ui/find_child.h"
#include "support/store/saved_store_state.h"
#include "support/shell/ui/menu_entry.h"

namespace {

// A caption as the page would quote it: without its padding blanks; captions of symbols only
// ("...", "<<") are described by what they do, not quoted.
std::string quotable(const QString& caption) {
    const std::string text = caption.trimmed().toStdString();
    const bool words = std::any_of(text.begin(), text.end(), [](char c) { return (c & 0x80) != 0; });
    return words ? text : std::string();
}

// Whether a widget shows while its tab is chosen: neither it nor a parent below the root was hidden,
// a tab page (hidden while another tab is chosen) aside.
bool shown_with_its_tab(const QWidget* w, const QWidget* root) {
    for (; w && w != root; w = w->parentWidget()) {
        const bool tab_page = qobject_cast<const QStackedWidget*>(w->parentWidget()) != nullptr;
        if (w->isHidden() && !tab_page) return false;
    }
    return true;
}

// The tab captions, the shown buttons and the visible menu entries of a window.
std::set<std::string> captions_of(const QWidget* root) {
    std::set<std::string> captions;
    const auto add = [&captions](const QString& caption) {
        if (std::string text = quotable(caption); !text.empty()) captions.insert(text);
    };
    for (const QTabWidget* tabs : root->findChildren<QTabWidget*>()) {
        for (int i = 0; i < tabs->count(); ++i) add(tabs->tabText(i));
    }
    for (const QPushButton* b : root->findChildren<QPushButton*>()) {
        if (shown_with_its_tab(b, root)) add(b->text());
    }
    for (const QMenu* menu : root->findChildren<QMenu*>()) {
        for (const QAction* a : menu->actions()) {
            if (a->isVisible() && !a->isSeparator()) add(a->text());
        }
    }
    return captions;
}

class help_page_test : public ssq_program_fixture {};

TEST_F(help_page_test, names_every_tab_button_and_menu_entry_of_the_pages_and_the_analysis_window) {
    const std::string page = read_file_bytes(program_build_folder() + "/database/help.html");
    Tf_main w;
    w.show();
    ASSERT_TRUE(w.startup().failed_step().empty()) << w.startup().failed_step();
    // Each window with the fewest captions it shows (the statistics page has one button and its tabs).
    std::vector<std::pair<const QWidget*, std::size_t>> windows;
    for (const auto& [entry, least] : {std::pair<const char*, std::size_t>{"n_zhgl", 10},
                                       {"n_tdsh", 10},
                                       {"n_fxd", 10},
                                       {"n_zh", 10},
                                       {"n_zbpx", 10},
                                       {"n_set", 10},
                                       {"n_moredb", 10},
                                       {"n_tjq", 4},
                                       {"n_predict", 10}}) {
        ASSERT_TRUE(choose_menu_entry(w, entry)) << entry;
        QApplication::processEvents();
        windows.emplace_back(child<QStackedWidget>(&w, "Panel1")->currentWidget(), least);
    }
    windows.emplace_back(f_zbpxz(), 10);
    for (const auto& [window, least] : windows) {
        const std::set<std::string> captions = captions_of(window);
        EXPECT_GE(captions.size(), least) << window->objectName().toStdString();
        for (const std::string& caption : captions)
            EXPECT_NE(page.find(caption), std::string::npos) << window->objectName().toStdString() << ": " << caption;
    }
    rec.answers.push_back(answer::yes);
    w.close();
}

}  // namespace

// The combination window's extension links in the whole program: a link opens the trend analysis
// page on its tab.
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QTabWidget>

#include <gtest/gtest.h>

#include "platform/files.h"
#include "shell/ui/tf_main.h"
#include "ssq_program_fixture.h"
#include "support/platform/recording_messages.h"
#include "support/platform/test_folder.h"
#include "support/store/saved_store_state.h"
#include "support/store/work_set_fixture.h"
#include "support/ui/find_child.h"
#include "trend/ui/tf_fxd.h"
#include "support/shell/ui/main_window_page.h"
#include "support/shell/ui/menu_entry.h"

namespace {

class trend_tab_link_test : public ssq_program_fixture {};

// Sends only the left button's release, with no press before it, at the middle of the widget: (40,
// 10) for one of 80 x 20. sendEvent delivers before it returns and takes no ownership, so the
// event can live on the stack.
void click(QWidget* w) {
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

}  // namespace

TEST_F(trend_tab_link_test, an_extension_link_brings_up_its_trend_tab) {
    Tf_main w;
    w.show();
    // A start-up that stopped at some step would make the later checks meaningless, so the test
    // ends here and names the step.
    ASSERT_TRUE(w.startup().failed_step().empty()) << w.startup().failed_step();
    ASSERT_TRUE(choose_menu_entry(w, "n_zh"));
    QApplication::processEvents();
    auto* link = child<QLabel>(page_of(w, "f_zh"), "l_hns");
    EXPECT_TRUE(link->isEnabled());
    click(link);
    QApplication::processEvents();
    // Reads the page now on top in Panel1 rather than looking it up by name, so the cast gives
    // null if the link left another page showing.
    auto* page = qobject_cast<Tf_fxd*>(child<QStackedWidget>(&w, "Panel1")->currentWidget());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->active_tab_name(), "ts_hns");

    // The combination page is no longer the current one, yet its labels still take events sent
    // directly. The trend page found above is kept and asked again after each link.
    click(child<QLabel>(page_of(w, "f_zh"), "l_vergrid"));
    QApplication::processEvents();
    EXPECT_EQ(page->active_tab_name(), "ts_ver_zsd");

    // The series tabs: each link lands on its tab, whose content is the tab's own (no placeholder).
    const std::vector<std::pair<const char*, const char*>> series_links{{"l_xtzs", "ts_zbzhxt"},
                                                                        {"l_xtdb", "ts_zhxtdb"},
                                                                        {"l_zbzh", "ts_zbzhfx"},
                                                                        {"l_extend1", "ts_extend"},
                                                                        {"l_extend2", "ts_extend2"}};
    for (const auto& [label, tab] : series_links) {
        click(child<QLabel>(page_of(w, "f_zh"), label));
        QApplication::processEvents();
        EXPECT_EQ(page->active_tab_name(), tab) << label;
        EXPECT_NE(page->content(tab), nullptr) << tab;
    }
    // The yes is queued before the close, since a question put during close() has to find its
    // answer ready.
    rec.answers.push_back(answer::yes);
    w.close();
}

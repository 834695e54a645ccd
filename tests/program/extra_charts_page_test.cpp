// "更多图表" in the whole program on the demo folder's 双色球 history: the page opens from its menu
// entry on 综合形态, rebuilt over every draw with the type's zone labels, and 相生相克 counts the
// newest 100 draws. With ORVANTA_SCREENSHOTS set it leaves the page as the main window shows it.
#include <QAbstractItemModel>
#include <QApplication>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <string>

#include <gtest/gtest.h>

#include "demo_folder_fixture.h"
#include "shell/ui/tf_main.h"
#include "store/draw_tables.h"
#include "support/ui/find_child.h"
#include "support/ui/screenshot.h"
#include "support/shell/ui/menu_entry.h"

namespace {

using extra_charts_page_test = demo_folder_fixture;

TEST_F(extra_charts_page_test, opens_on_the_pattern_grid_of_every_draw_and_counts_pairs_on_its_tab) {
    ASSERT_TRUE(prepare_demo_folder());
    Tf_main w;
    w.show();
    ASSERT_TRUE(choose_menu_entry(w, "n_moredb"));
    QApplication::processEvents();
    QWidget* page = child<QStackedWidget>(&w, "Panel1")->currentWidget();
    ASSERT_EQ(page->objectName().toStdString(), "f_moredb");
    const QAbstractItemModel* pattern = child<QTableView>(page, "sg_zhxt")->model();
    EXPECT_EQ(pattern->rowCount(), work_set.record_count());
    EXPECT_EQ(pattern->headerData(2, Qt::Horizontal).toString().toStdString(), "红号1尾");
    EXPECT_EQ(pattern->headerData(8, Qt::Horizontal).toString().toStdString(), "蓝号尾");
    save_with_dialog(w, nullptr, "f_main_moredb_zhxt.png");

    child<QTabWidget>(page, "pc_moredb")->setCurrentIndex(2);
    QApplication::processEvents();
    const QAbstractItemModel* pairs = child<QTableView>(page, "sg_xsxk")->model();
    EXPECT_EQ(pairs->rowCount(), 33);
    save_with_dialog(w, nullptr, "f_main_moredb_xsxk.png");

    child<QTabWidget>(page, "pc_moredb")->setCurrentIndex(5);
    QApplication::processEvents();
    save_with_dialog(w, nullptr, "f_main_moredb_tyzsd.png");
    rec.answers.push_back(answer::yes);
    EXPECT_TRUE(w.close());
}

}  // namespace

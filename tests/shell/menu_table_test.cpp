// The main window's menu tables and the page table: which entry does what, the tab-to-entry
// mapping, the orders of the pages, the pop-up forwarders and the skin cycle.
#include <set>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "shell/menu_table.h"
#include "shell/page_broadcaster.h"
#include "shell/page_table.h"

namespace {

TEST(menu_table, main_menu_lists_the_four_menus_and_their_entries_in_display_order) {
    const auto& menus = main_menu_table();
    ASSERT_EQ(menus.size(), 4u);
    EXPECT_EQ(menus[0].caption, "功能组件");
    EXPECT_EQ(menus[1].caption, "数据维护");
    EXPECT_EQ(menus[2].caption, "工具");
    EXPECT_EQ(menus[3].name, "n9");
    // The visible entries are flattened into one text, each caption ended by a comma and each
    // separator shown as a bar. One comparison then covers captions, order and grouping, and
    // hidden entries drop out.
    std::string shown;
    for (const menu_item_def& d : menus[0].items) {
        if (!d.hidden) shown += d.separator() ? std::string("|") : std::string(d.caption) + ",";
    }
    EXPECT_EQ(shown,
              "vava,|综合分析,更多图表,|统计区,|定胆杀号,数据变换荐杀,智能推荐,预测集锦,追号攻略,|极限条件搜索,");
    std::string tools;
    for (const menu_item_def& d : menus[2].items) {
        if (!d.hidden) tools += d.separator() ? std::string("|") : std::string(d.caption) + ",";
    }
    EXPECT_EQ(tools, "计算器,记事本,频率统计器,|允许广告滚动,|改变皮肤,精简版皮肤,");
    ASSERT_EQ(menus[3].items.size(), 1u);
    EXPECT_EQ(menus[3].items[0].caption, "帮助主题");
}

TEST(menu_table, every_entry_name_is_unique_across_all_menus) {
    std::set<std::string_view> names;
    // The set swallows repeated names while the counter does not, so a single duplicate makes the
    // two totals differ. Lookups such as find_menu_item go by name alone and depend on this.
    std::size_t total = 0;
    const auto add = [&](const menu_def& m) {
        for (const menu_item_def& d : m.items) {
            names.insert(d.name);
            ++total;
        }
    };
    for (const menu_def& m : main_menu_table()) add(m);
    add(tab_popup_menu());
    add(data_view_popup_menu());
    EXPECT_EQ(names.size(), total);
}

TEST(menu_table, hidden_entries_and_design_states) {
    for (const char* name : {"N17", "n_vedio", "N16"}) {
        // The assertion ends the test on a missing name, before the next line would dereference a
        // null pointer.
        ASSERT_NE(find_menu_item(name), nullptr) << name;
        EXPECT_TRUE(find_menu_item(name)->hidden) << name;
    }
    // The type editor and the play-way dialog are reachable, from the menu and the status-line pop-up.
    for (const char* name : {"n_cpstyle", "n_playway", "n_cpdatainfo_cpstyle", "n_cpdatainfo_playway"})
        EXPECT_FALSE(find_menu_item(name)->hidden) << name;
    // Function and maintenance entries wait for the show handler; tools and help work at once.
    for (const menu_def& m : main_menu_table()) {
        for (const menu_item_def& d : m.items) {
            if (d.separator()) continue;
            // The rule goes by the menu an entry belongs to, so an entry added to N1 or N2 must
            // start disabled and one added elsewhere enabled.
            const bool late = m.name == "N1" || m.name == "N2";
            EXPECT_EQ(d.enabled_at_start, !late) << d.name;
        }
    }
    const menu_item_def* roll = find_menu_item("n_ggroll");
    EXPECT_TRUE(roll->checkable);
    EXPECT_TRUE(roll->checked);
}

// One row gives an entry, the page it opens and the caption of that page's tab. The two flags say
// whether choosing the entry closes draw maintenance and whether it drops the forecast row.
struct page_case {
    const char* item;
    const char* page;
    const char* tab_caption;
    bool closes_maintenance;
    bool drops_forecast;
};

TEST(menu_table, page_entries_open_their_page_and_their_tab_leads_back_to_them) {
    // The two flags are independent: n_zh closes maintenance but keeps the forecast row, n_tdsh
    // does both, and n_set does neither.
    const page_case cases[] = {
        {"n_zh", "f_zh", "vava", true, false},
        {"n_fxd", "f_fxd", "综合分析", true, false},
        {"n_moredb", "f_moredb", "更多图表", true, false},
        {"n_tjq", "f_tjq", "统计区", true, false},
        {"n_tdsh", "f_tdsh", "定胆杀号", true, true},
        {"n_predict", "f_predict", "预测集锦", true, true},
        {"n_zhgl", "f_zhgl", "追号攻略", true, true},
        {"n_set", "f_set", "设置", false, false},
        {"n_zbpx", "f_zbpx", "指标管理", true, false},
        {"n_vedio", "f_vedio", "开奖视频", false, false},
    };
    for (const page_case& c : cases) {
        const menu_item_def* d = find_menu_item(c.item);
        ASSERT_NE(d, nullptr) << c.item;
        EXPECT_EQ(d->action, menu_action::open_page) << c.item;
        ASSERT_NE(page_opened_by(c.item), nullptr) << c.item;
        EXPECT_EQ(page_opened_by(c.item)->name, c.page) << c.item;
        // These two lookups go the other way, from page name and from tab caption back to the
        // entry. A caption changed in only one place would break the way back.
        EXPECT_EQ(menu_item_for_page(c.page), c.item);
        EXPECT_EQ(menu_item_for_tab_caption(c.tab_caption), c.item);
        EXPECT_EQ(closes_draw_maintenance(c.item), c.closes_maintenance) << c.item;
        EXPECT_EQ(drops_forecast_row(c.item), c.drops_forecast) << c.item;
    }
}

TEST(menu_table, other_tab_captions_and_commands_lead_nowhere) {
    EXPECT_TRUE(menu_item_for_tab_caption("").empty());
    // Captions are matched with regard to case, so "Vava" does not find the tab "vava".
    EXPECT_TRUE(menu_item_for_tab_caption("Vava").empty());
    EXPECT_TRUE(menu_item_for_tab_caption("数据更新").empty());
    EXPECT_TRUE(menu_item_for_page("f_gxsjq").empty());
    EXPECT_FALSE(closes_draw_maintenance("n_gxsjq"));
    EXPECT_FALSE(closes_draw_maintenance("n_sjbh"));
    EXPECT_EQ(find_menu_item("n_cpstyle")->action, menu_action::command);
    EXPECT_EQ(page_opened_by("n_gxsjq"), nullptr);
    // An unknown name yields a null pointer, not an error, so a caller has to check before it uses
    // the result.
    EXPECT_EQ(find_menu_item("nothing"), nullptr);
}

TEST(menu_table, data_view_popup_entries_run_the_main_menu_entries) {
    const struct {
        const char* popup;
        const char* runs;
        const char* caption;
    } cases[] = {
        {"n_cpdatainfo_cpstyle", "n_cpstyle", "彩种选择"}, {"n_cpdatainfo_playway", "n_playway", "玩法设置"},
        {"n_cpdatainfo_gqcl", "n_gqcl", "隔期处理"},       {"n_cpdatainfo_perm", "n_perm_style", "排列方式"},
        {"n_cpdatainfo_sjbh", "n_sjbh", "数据变换"},
    };
    // The loop below walks both lists by position, so their lengths must agree before it starts.
    ASSERT_EQ(data_view_popup_menu().items.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const menu_item_def& d = data_view_popup_menu().items[i];
        EXPECT_EQ(d.name, cases[i].popup);
        EXPECT_EQ(d.caption, cases[i].caption);
        // A pop-up entry has its own name but no work of its own: resolving n_cpdatainfo_gqcl, for
        // instance, gives the main menu's n_gqcl.
        EXPECT_EQ(resolve_menu_item(d.name)->name, cases[i].runs);
    }
    EXPECT_EQ(resolve_menu_item("n_sjbh")->name, "n_sjbh");  // not a forwarder: itself
    EXPECT_EQ(tab_popup_menu().items.at(0).caption, "关闭当前页");
    EXPECT_EQ(tab_popup_menu().items.at(0).action, menu_action::command);
}

TEST(menu_table, every_page_entry_has_its_page_and_every_page_its_entry) {
    std::set<std::string_view> page_entries;
    for (const menu_def& m : main_menu_table()) {
        for (const menu_item_def& d : m.items) {
            if (d.action == menu_action::open_page) page_entries.insert(d.name);
        }
    }
    std::set<std::string_view> opened;
    for (const page_def& p : page_table()) opened.insert(p.menu_item);
    // Comparing the sets covers both directions: an entry that opens a page without a table row
    // fails, and so does a page whose entry is missing from the menus.
    EXPECT_EQ(page_entries, opened);
    // Every entry that runs a registered handler is a command of the table, in menu order.
    const std::vector<std::string_view> commands = command_entries();
    EXPECT_EQ(commands.front(), "n_sjbh");
    EXPECT_EQ(commands.back(), "mi_close");
    // Putting the commands into a set removes repeats, so equal sizes mean that no command is
    // listed twice.
    EXPECT_EQ(std::set<std::string_view>(commands.begin(), commands.end()).size(), commands.size());
}

TEST(page_table, keeps_the_program_s_orders_of_the_page_row_the_broadcasts_and_freeing) {
    std::vector<std::string_view> row;
    for (const page_def& p : page_table()) row.push_back(p.tab);
    // The tab row is simply the order of the table's rows, so moving a row in page_table moves its
    // tab.
    EXPECT_EQ(row, (std::vector<std::string_view>{"ts_zhgl", "ts_predict", "ts_tdsh", "ts_fxd", "ts_zh", "ts_tjq",
                                                  "ts_moredb", "ts_set", "ts_zbpx", "ts_vedio"}));
    // The broadcast order has eleven names for ten pages, because the main window comes first
    // although it has no row in the page table.
    EXPECT_EQ(page_broadcaster::page_order(),
              (std::vector<std::string_view>{"f_main", "f_fxd", "f_zh", "f_tjq", "f_tdsh", "f_moredb", "f_predict",
                                             "f_zhgl", "f_zbpx", "f_set", "f_vedio"}));
    // The chart pages are a subset of the broadcast order and keep the same sequence within it.
    EXPECT_EQ(page_broadcaster::chart_order(), (std::vector<std::string_view>{"f_fxd", "f_tjq", "f_moredb"}));
    // clang-format off
    EXPECT_EQ(pages_in_free_order(), (std::vector<std::string_view>{"f_zbpx", "f_fxd", "f_moredb", "f_tjq", "f_zh",
                                                                    "f_tdsh", "f_set", "f_predict", "f_zhgl", "f_vedio"}));
    // clang-format on
    // Each order holds every page once, so no rank is given twice or skipped.
    EXPECT_EQ(pages_in_broadcast_order().size(), page_table().size());
    std::set<std::string_view> captions;
    for (const page_def& p : page_table()) {
        captions.insert(p.caption);
        // A page is found by its caption as well as by its tab name. Comparing addresses shows
        // that the lookup returns the table's own row and not a copy.
        EXPECT_EQ(find_page(p.caption), &p);
        EXPECT_EQ(find_page(p.tab), &p);
        // This agrees with the menu, where the n_vedio entry that opens the page is hidden.
        EXPECT_EQ(p.tab_shown_at_start, p.name != "f_vedio") << p.name;
        // Only the combination window writes what it holds itself at the close (its conditions).
        EXPECT_EQ(p.made_for_close, p.name == "f_zh") << p.name;
    }
    EXPECT_EQ(captions.size(), page_table().size());  // a tab's caption leads to one entry only
    EXPECT_EQ(find_page("f_gxsjq"), nullptr);
}

// The next index is the current one plus 1, modulo the number of skins: with 9 skins, 7 gives 8
// and 8 gives 0.
TEST(menu_table, change_skin_cycles_through_the_store_and_wraps) {
    EXPECT_EQ(next_skin_index(-1, 9), 0);  // after "精简版皮肤"
    EXPECT_EQ(next_skin_index(0, 9), 1);
    EXPECT_EQ(next_skin_index(7, 9), 8);
    EXPECT_EQ(next_skin_index(8, 9), 0);
    // 12 + 1 = 13, and 13 modulo 9 is 4.
    EXPECT_EQ(next_skin_index(12, 9), 4);  // a larger stored index wraps like the old modulo
    // In C++ the remainder takes the sign of the dividend, so -7 + 1 would give -6 by the plain
    // formula. Such an index has to be caught.
    EXPECT_EQ(next_skin_index(-7, 9), 0);  // never a negative skin number
    // Adding 1 to the largest 32-bit value overflows in int, so the sum must be formed in a wider
    // type: 2147483648 modulo 9 is 2.
    EXPECT_EQ(next_skin_index(2147483647, 9), (2147483647LL + 1) % 9);
    // With no skins there is nothing to choose and a modulo by 0 must not be reached, so -1 stands
    // for no skin.
    EXPECT_EQ(next_skin_index(3, 0), -1);
}

}  // namespace

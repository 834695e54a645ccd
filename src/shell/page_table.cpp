/*
 * Holds the page windows in one static table and derives the ordered name lists, the lookups and
 * the per-entry flags from it. Each rank column is an ordering of its own, which ordered_by reads
 * through a pointer to that member. Lookups scan the rows and return pointers into the table,
 * which stay valid because it never changes. The yes/no questions about a menu entry first find
 * the page it opens, so an entry without a page answers false.
 */
#include "shell/page_table.h"

#include <algorithm>

// Row order is independent of the ranks: "f_zhgl" is the first row, yet seventh in the page
// broadcast and ninth to be freed.
const std::vector<page_def>& page_table() {
    // clang-format off
    static const std::vector<page_def> pages{
        // name       tab           caption      entry       bcast chart free  tab    close  closes drops
        {"f_zhgl",    "ts_zhgl",    "追号攻略", "n_zhgl",    7,    0,    9,    true,  false, true,  true},
        {"f_predict", "ts_predict", "预测集锦", "n_predict", 6,    0,    8,    true,  false, true,  true},
        {"f_tdsh",    "ts_tdsh",    "定胆杀号", "n_tdsh",    4,    0,    6,    true,  false, true,  true},
        {"f_fxd",     "ts_fxd",     "综合分析", "n_fxd",     1,    1,    2,    true,  false, true,  false},
        {"f_zh",      "ts_zh",      "vava",     "n_zh",      2,    0,    5,    true,  true,  true,  false},
        {"f_tjq",     "ts_tjq",     "统计区",   "n_tjq",     3,    2,    4,    true,  false, true,  false},
        {"f_moredb",  "ts_moredb",  "更多图表", "n_moredb",  5,    3,    3,    true,  false, true,  false},
        {"f_set",     "ts_set",     "设置",     "n_set",     9,    0,    7,    true,  false, false, false},
        {"f_zbpx",    "ts_zbpx",    "指标管理", "n_zbpx",    8,    0,    1,    true,  false, true,  false},
        {"f_vedio",   "ts_vedio",   "开奖视频", "n_vedio",   10,   0,    10,   false, false, false, false},
    };
    // clang-format on
    return pages;
}

const page_def* find_page(std::string_view key) {
    for (const page_def& p : page_table()) {
        // One key serves three columns, which works because they share no value: "f_zh", "ts_zh"
        // and "vava" all find the same row.
        if (key == p.name || key == p.tab || key == p.caption) return &p;
    }
    return nullptr;
}

const page_def* page_opened_by(std::string_view menu_item) {
    for (const page_def& p : page_table()) {
        if (p.menu_item == menu_item) return &p;
    }
    return nullptr;
}

namespace {
// The pages with a rank above 0, by that rank.
std::vector<std::string_view> ordered_by(int page_def::*rank) {
    std::vector<const page_def*> ranked;
    for (const page_def& p : page_table()) {
        // Rank 0 leaves a page out, so the chart list holds just "f_fxd", "f_tjq" and "f_moredb",
        // with ranks 1, 2 and 3.
        if (p.*rank > 0) ranked.push_back(&p);
    }
    // std::sort does not keep the order of equal elements, so the nonzero ranks within one column
    // must differ for the result to be definite.
    std::sort(ranked.begin(), ranked.end(),
              [rank](const page_def* a, const page_def* b) { return a->*rank < b->*rank; });
    std::vector<std::string_view> names;
    for (const page_def* p : ranked) names.push_back(p->name);
    return names;
}
}  // namespace

std::vector<std::string_view> pages_in_broadcast_order() { return ordered_by(&page_def::broadcast_rank); }
std::vector<std::string_view> pages_in_chart_order() { return ordered_by(&page_def::chart_rank); }
std::vector<std::string_view> pages_in_free_order() { return ordered_by(&page_def::free_rank); }

std::string_view menu_item_for_tab_caption(std::string_view caption) {
    // The captions differ from each other, so the first equal one is the only one.
    const page_def* p = find_page(caption);
    // find_page also matches names and tabs, so the caption is compared again: "vava" gives
    // "n_zh", while "ts_zh" gives an empty result.
    return p && p->caption == caption ? p->menu_item : std::string_view{};
}

std::string_view menu_item_for_page(std::string_view page) {
    const page_def* p = find_page(page);
    // The same check for names: "f_zh" gives "n_zh", while its caption "vava" gives an empty
    // result.
    return p && p->name == page ? p->menu_item : std::string_view{};
}

bool closes_draw_maintenance(std::string_view item) {
    const page_def* p = page_opened_by(item);
    return p && p->closes_draw_maintenance;
}

bool drops_forecast_row(std::string_view item) {
    const page_def* p = page_opened_by(item);
    // True for "n_zhgl", "n_predict" and "n_tdsh".
    return p && p->drops_forecast_row;
}

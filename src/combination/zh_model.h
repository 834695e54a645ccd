#pragma once
// The combination window "vava" (Tf_zh) without its widgets: what its controls show, the bet-list
// pages, the condition lists' lines, adding conditions and handing bets over from other windows,
// the three broadcast handlers, and collecting, compiling and testing the conditions. The window
// is one per process, as its lists are; other subsystems reach it through its inbox
// (combination_inbox(), zh_inbox.h), and the widgets redraw when it tells them what changed.
//
// Later pieces of the window plug in through its named steps (zh_model::steps): the panels load and
// draw themselves, the second-zone pages reset themselves, the filtering run fills the bet list.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "combination/compiled_conditions.h"
#include "combination/filter_run.h"
#include "combination/loadzb_panel.h"
#include "combination/number_chooser.h"
#include "combination/restore_ring.h"
#include "combination/zh_list.h"
#include "combination/zh_panel_records.h"
#include "store/combo_list.h"
#include "store/condition_records.h"
#include "store/named_registry.h"

class candidate_context;
struct zh_condition_set;

// The 组号类型 radio group.
enum class zh_pick_kind : uint8_t {
    regular,  // rb_cgzh "常规组号"
    random,   // rb_jxzh "机选组号"
    matrix,   // rb_xzjz "旋转矩阵" (hidden)
};

// The number sets the window's chooser edits: 可选号码 and 红号胆码 of the main zone, 副区可选号码 and
// 副区胆码 of the second zone.
enum class zh_numbers : uint8_t { main_optional, main_fixed, extra_optional, extra_fixed };

// The numbers of each zone that the flag arrays hold: the zone's numbers within 0..49.
struct zh_number_range {
    int32_t low;
    int32_t high;
};
zh_number_range main_number_range();
zh_number_range extra_number_range();

// What changed, for the widgets to redraw.
namespace zh_changed {
constexpr unsigned bets = 1u;        // the bet grid, its page and count labels
constexpr unsigned conditions = 2u;  // condition lists and their lines, the panels' rows
constexpr unsigned controls = 4u;    // options, memos, buttons, the issue combo
constexpr unsigned tabs = 8u;        // tab visibility and captions
constexpr unsigned everything = 15u;
}  // namespace zh_changed

// Where a filtering run takes its candidates from.
enum class zh_filter_start : uint8_t {
    all_candidates,  // 常规过滤 / 机选组号 / 过滤后机选
    current_bets,    // 继续过滤
};

// The page of the bet list that the grid shows.
struct zh_bet_grid {
    std::vector<std::string> headers;  // one per column
    int32_t first_bet = 1;             // bet number of the grid's first data row
    int32_t rows = 0;                  // data rows (the header row not counted)
    std::string width_text;            // a number column is as wide as this text...
    bool fit_to_client = false;        // ...or narrower, to fit the grid's width
};

// The controls of the 投注过滤 page that the window's operations set.
struct zh_controls {
    std::string m_zqkxhm;  // 可选号码
    std::string m_zqdm;    // 胆码
    std::string m_fqkxhm;  // 副区可选号码
    std::string m_fqdm;    // 副区胆码
    std::vector<std::string> cb_glqh_items;
    std::string cb_glqh_text = "2008001";
    zh_pick_kind pick = zh_pick_kind::regular;
    std::string b_filter_caption = "常规过滤 ";
    std::string b_xzsgl_caption = "过滤后机选";
    bool b_xzsgl_enabled = false;
    bool b_contfilter_enabled = false;
    bool me_jxzh_enabled = false;
    std::string me_jxzh_text;
    bool cb_xzjz_enabled = false;
    bool cb_nothistory = false;
    bool cb_notequaldist = false;
    bool cb_specnext = false;
    bool cb_rcnumlimit = false;
    bool rcnum_enabled = false;  // combo_rcnum_from and combo_rcnum_to
    std::string combo_rcnum_from = "0";
    std::string combo_rcnum_to = "3";
    std::string l_zh_pageinfo = "第0页/ 0页";
    std::string l_zhgl_tzresult = "投注结果：";
};

// The four pages of p_hmzh as the show handler sets them.
struct zh_tabs {
    std::string ts_zqgl_caption = "投注过滤";
    std::string ts_lhgl_caption = "蓝号过滤";
    bool ts_lhgl_visible = true;
    bool ts_fqgl_visible = true;
    bool ts_sqzh_visible = true;
    std::vector<std::string> cb_spec_add_items;  // 1 .. type_extra_max
};

class zh_model {
public:
    // Steps that later pieces of the window provide; until then they do nothing and are noted.
    struct step_slots {
        using step = std::function<void(zh_model&)>;
        named_slot<step> loadfuncpart{"loadfuncpart"};    // the advanced panel's parts and rows
        named_slot<step> loadzbcollect{"loadzbcollect"};  // the 常用指标 panel's rows (1036)
        named_slot<step> drawloadzb{"drawloadzb"};        // redraw of the 常用指标 panel
        named_slot<step> resetbluecond{"resetbluecond"};  // the blue-number page's conditions
        named_slot<step> resetsubcond{"resetsubcond"};    // the second-zone page's conditions
        // Rebuilding a list box's lines from its list, each in its tab's line format.
        named_slot<step> refresh_selfzb_list{"refresh_selfzb_list"};
        named_slot<step> refresh_sub_selfzb_list{"refresh_sub_selfzb_list"};
        named_slot<step> refresh_selfcond_list{"refresh_selfcond_list"};
        named_slot<step> refresh_wsset_list{"refresh_wsset_list"};
        // The filtering run: the passing bets of the window's request (completed false: none).
        named_slot<std::function<filter_outcome(const filter_request&)>> filter_run{"filter_run"};

        // Every step's name and whether something fills it.
        std::vector<std::pair<std::string, bool>> filled() const;
    };

    zh_model();
    ~zh_model();
    zh_model(const zh_model&) = delete;
    zh_model& operator=(const zh_model&) = delete;

    static step_slots& steps();

    // ---- The window's state ----
    // The window's own pieces and the free functions of the combination subsystem read and set it
    // through these; other subsystems go through the inbox (zh_inbox.h).
    int32_t cur_page() const { return cur_page_; }  // the bet-list page shown, 1-based
    void set_cur_page(int32_t page) { cur_page_ = page; }
    int32_t page_count() const { return page_count_; }            // set by showzhpage
    uint8_t show_hit_column() const { return show_hit_column_; }  // 1 shows "中奖情况"
    void set_show_hit_column(uint8_t shown) { show_hit_column_ = shown; }
    int32_t results_loaded() const { return results_loaded_; }  // 1 after any load or transfer of bets
    // The optional and fixed numbers of both zones: per number 0..49, -1 = optional (fixed), 0 = not.
    const std::array<int32_t, 50>& main_optional_flags() const { return main_optional_flags_; }
    std::array<int32_t, 50>& main_optional_flags() { return main_optional_flags_; }
    const std::array<int32_t, 50>& main_fixed_flags() const { return main_fixed_flags_; }
    std::array<int32_t, 50>& main_fixed_flags() { return main_fixed_flags_; }
    const std::array<int32_t, 50>& extra_optional_flags() const { return extra_optional_flags_; }
    std::array<int32_t, 50>& extra_optional_flags() { return extra_optional_flags_; }
    const std::array<int32_t, 50>& extra_fixed_flags() const { return extra_fixed_flags_; }
    std::array<int32_t, 50>& extra_fixed_flags() { return extra_fixed_flags_; }
    // The panels' models: the 常用指标 rows and their display, the advanced panel and its ticked
    // rows (rebuilt by collect_adv_conds), the condition sets saved before the filtering runs.
    const tloadzbinfo& loadzb_rows() const { return loadzb_rows_; }
    tloadzbinfo& loadzb_rows() { return loadzb_rows_; }
    const loadzb_panel& loadzb() const { return loadzb_; }
    loadzb_panel& loadzb() { return loadzb_; }
    const tfuncpart& funcparts() const { return funcparts_; }
    tfuncpart& funcparts() { return funcparts_; }
    const tfuncpart_collect& adv_conds() const { return adv_conds_; }
    const tjlq& restore_ring() const { return restore_ring_; }
    // The shown sub-tab of the conditions and the shown page of p_hmzh. The widgets note what the
    // user brings to the front (no redraw follows); switch_pages brings them to the front.
    const std::string& active_subtab() const { return active_subtab_; }
    void note_shown_subtab(std::string subtab) { active_subtab_ = std::move(subtab); }
    const std::string& active_page() const { return active_page_; }
    void note_shown_page(std::string page) { active_page_ = std::move(page); }

    const zh_controls& controls() const { return controls_; }
    zh_controls& controls() { return controls_; }
    const zh_tabs& tabs() const { return tabs_; }
    const zh_bet_grid& grid() const { return grid_; }
    // The lines of a list box; line i belongs to entry i + 1.
    const std::vector<std::string>& lines(zh_list list) const;
    std::vector<std::string>& lines(zh_list list);

    // ---- Creation, show and the broadcast messages ----
    void FormCreate();
    void FormShow();
    void wm_draws_changed();                // 1034
    void wm_lottery_changed(bool showing);  // 1035
    void wm_settings_loaded();              // 1036

    // ---- Conditions ----
    // Empties every main-zone list, panel choice and number choice ("清空条件", a play-way change).
    void resetallcond();
    // The conditions of both zones (resetallcond, resetbluecond, resetsubcond), as a new play way
    // or type asks.
    void reset_every_zone();
    // "清除" of the custom-indicator menu: asks, and on Yes empties the custom list.
    void N30Click();
    // Adding from any window: entry count + 1, the count, the line at the end of the list box. At
    // capacity the user is told and nothing changes (false); the caller then shows its own message.
    bool add_indicator_condition(zh_list list, tselfzbnode entry, std::string line);
    bool add_group_condition(zh_list list, tgroup_cond entry, std::string line);
    // The line of an entry a window appended to a list directly (the count already raised).
    void add_line(zh_list list, std::string line);
    // The custom and second-zone list boxes rebuilt from their lists, after a window changed them.
    void refresh_condition_lists();
    // The catalogue of the 常用指标 panel for the current play way (1036).
    void loadzbcollect();

    // ---- Optional and fixed numbers, the total tolerance ----
    // What the chooser opens with for a number set: the zone's numbers, those of the set chosen.
    number_choice_request number_choice(zh_numbers which) const;
    // The chooser's OK: flags and memo. More fixed numbers than the zone draws are refused with
    // "选择红号胆码不能大于6个" / "选择副区胆码不能大于2个" and leave no number fixed.
    void set_numbers(zh_numbers which, const number_choice_result& chosen);
    // Every second-zone number optional, none fixed.
    void reset_extra_numbers();
    void cb_rcnumlimitClick(bool ticked);  // the range boxes follow the box

    // A transfer from another window brings the page (of p_hmzh) and the condition sub-tab that
    // show its result to the front inside the window; an empty name leaves that control as it is.
    // The window itself is not raised.
    void switch_pages(const std::string& page, const std::string& subtab);

    // ---- Condition-set files and the restore ring ----
    // Writes the main-zone conditions (".zh" appended unless the name holds it). io_error travels.
    void savezhcond(const std::string& file);
    // Replaces the main-zone conditions by the file's. A file that cannot be read or that is
    // damaged is reported, and the conditions stay as they were (false).
    bool loadzhcond(const std::string& file);
    void N8Click();   // "保存条件"
    void N10Click();  // "载入条件"
    void N14Click();  // "载入常规过滤条件"
    void N15Click();  // "覆盖常规过滤条件"
    void N17Click();  // "载入上次退出前的过滤条件"
    void N18Click();  // "恢复上一次过滤条件"
    // "批量过滤" after its dialog: each file that exists is loaded, then 常规过滤 for the first file
    // that exists (missing files before it included) and 继续过滤 for the others; a file that does
    // not load ends the batch.
    void batch_filter(const std::vector<std::string>& files);
    // Before a filtering run: the conditions become the newest set of the restore ring.
    void remember_conditions();
    // FormCreate has run: the conditions are the user's (the close writes them only then).
    bool created() const { return created_; }

    // ---- The bet list ----
    void showzhpage();
    void clear_zh_results();
    void n_zq_clearzhClick();  // "清空组号"
    void first_page();         // "首页"
    void prior_page();         // "上页"
    void next_page();          // "下页"
    void last_page();          // "尾页"
    // Steps 3..6 of a hand-over, after a window wrote rows 1..combo_count of combo_list: loaded,
    // no hit column, the count label, page 1 shown, 继续过滤 enabled.
    void bets_handed_over();
    // The whole hand-over of bets (numbers in bytes 0..k-1, hit count 0), emptying the list first
    // when asked. More bets than the list holds are refused with a message, the list unchanged.
    bool hand_over_bets(std::span<const tcombo_row> bets, bool clear_first);

    // ---- 组号类型 and the filter buttons ----
    void select_pick_kind(zh_pick_kind kind);  // rb_cgzh / rb_jxzh / rb_xzjz
    void tzstyle_clicked();                    // a radio of the hidden 投注类型 group
    void b_filterClick();                      // 常规过滤 and 过滤后机选
    void b_contfilterClick();                  // 继续过滤
    // The filtering run's request from the compiled conditions and the controls: the type's
    // candidates or the current bets, the optional and fixed numbers, the three boxes, the total
    // tolerance and the random pick. conversion_error for a range or pick count that is no number.
    filter_request filter_request_for(zh_filter_start start) const;

    // ---- Collecting, compiling and testing ----
    // regular_indicator_conds := the ticked 常用指标 rows. False when a ticked row has no values;
    // row and name then tell the last such row.
    bool collectregularzb(int32_t& row, std::string& name);
    void collect_adv_conds();
    // Compiles every list in the canonical order over a copy of the working draws; on a formula
    // that does not compile the user is told which, and nothing stays compiled (false).
    bool compilecond();
    void freecond();
    const compiled_conditions* compiled() const { return compiled_.get(); }
    // -1 when the candidate in combo_candidate satisfies condition n, else 0 (after compilecond).
    int32_t evalzh(int32_t n);
    // removed += the candidates of the current type that condition n refuses. Combination games
    // take the numbers after+1..max; digit games every position over main_min..main_max.
    void enumzh(int32_t after, int32_t max, int32_t& removed, int32_t n);

    // ---- Telling the widgets ----
    using listener = std::function<void(unsigned changes)>;
    int subscribe(listener l);
    void unsubscribe(int id);
    void notify(unsigned changes) const;

private:
    void set_all_numbers_optional();
    void apply_condition_set(const zh_condition_set& set);
    void apply_regular_to_panel();
    void drawloadzb();  // the panel's redraw step
    void restore_adv_panel();
    bool load_if_exists(const std::string& file, const char* missing_text);
    bool add_checked(bool added, zh_list list, std::string line, const std::string& full_text);
    void collect_with_message();
    bool compile_and_run(zh_filter_start start);
    void take_filtered_bets(filter_outcome&& outcome);

    int32_t cur_page_ = 1;
    int32_t page_count_ = 0;
    uint8_t show_hit_column_ = 0;
    int32_t results_loaded_ = 0;
    std::array<int32_t, 50> main_optional_flags_{};
    std::array<int32_t, 50> main_fixed_flags_{};
    std::array<int32_t, 50> extra_optional_flags_{};
    std::array<int32_t, 50> extra_fixed_flags_{};
    tloadzbinfo loadzb_rows_;
    loadzb_panel loadzb_;
    tfuncpart funcparts_;
    tfuncpart_collect adv_conds_;
    tjlq restore_ring_;
    std::string active_subtab_ = "ts_loadzb";
    std::string active_page_ = "ts_zqgl";
    zh_controls controls_;
    zh_tabs tabs_;
    zh_bet_grid grid_;
    std::array<std::vector<std::string>, 5> lines_;
    std::unique_ptr<candidate_context> context_;
    std::unique_ptr<compiled_conditions> compiled_;
    std::vector<std::pair<int, listener>> listeners_;
    int next_listener_ = 1;
    bool created_ = false;
};

// The process's combination window model.
zh_model& zh_window_model();

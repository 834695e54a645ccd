#include "store/indicators/cold_hot.h"

#include <array>
#include <charconv>
#include <string_view>
#include <utility>

#include "store/draw_tables.h"
#include "store/evaluation_state.h"
#include "store/issue_row.h"
#include "store/lottery_types.h"
#include "store/row_restore.h"
#include "platform/app_dir.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/messages.h"

tlwr_rule lwr_main_set = lwr_main_default;
tlwr_rule lwr_extra_set = lwr_extra_default;
tlwr_rule lwr_tail_set = lwr_tail_default;
tlwr_rule lwr_zbtail_set = lwr_zbtail_default;

tseqlist lwr_main_cold;
tseqlist lwr_main_warm;
tseqlist lwr_main_hot;
tseqlist lwr_extra_cold;
tseqlist lwr_extra_warm;
tseqlist lwr_extra_hot;

namespace {

constexpr int lwrset_line_count = 12;
constexpr int count_slots = 50;     // numbers 0..49
constexpr int32_t count_max = 255;  // one byte per number

// The twelve values in file order.
std::array<tlwr_rule*, 4> rules_in_file_order() {
    return {&lwr_main_set, &lwr_extra_set, &lwr_tail_set, &lwr_zbtail_set};
}

std::array<int32_t, lwrset_line_count> default_values() {
    std::array<int32_t, lwrset_line_count> v{};
    const std::array<tlwr_rule, 4> rules{lwr_main_default, lwr_extra_default, lwr_tail_default, lwr_zbtail_default};
    for (std::size_t i = 0; i < rules.size(); ++i) {
        v[i * 3] = rules[i].window;
        v[i * 3 + 1] = rules[i].cold_limit;
        v[i * 3 + 2] = rules[i].hot_limit;
    }
    return v;
}

void store_values(const std::array<int32_t, lwrset_line_count>& v) {
    const auto rules = rules_in_file_order();
    for (std::size_t i = 0; i < rules.size(); ++i) *rules[i] = {v[i * 3], v[i * 3 + 1], v[i * 3 + 2]};
}

std::string text_of(const std::array<int32_t, lwrset_line_count>& v) {
    std::string text;
    for (int32_t x : v) text += std::to_string(x) + "\r\n";
    return text;
}

std::string_view trim_blanks(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// A whole line holding one signed 32-bit decimal integer.
bool parse_line(std::string_view line, int32_t& out) {
    line = trim_blanks(line);
    if (!line.empty() && line.front() == '+') line.remove_prefix(1);
    if (line.empty()) return false;
    int32_t v = 0;
    const auto [end, ec] = std::from_chars(line.data(), line.data() + line.size(), v);
    if (ec != std::errc() || end != line.data() + line.size()) return false;
    out = v;
    return true;
}

// Reads up to twelve values; missing or bad lines keep their defaults. True when all were good.
bool parse_lwrset(std::string_view text, std::array<int32_t, lwrset_line_count>& v) {
    bool whole = true;
    int line_no = 0;
    while (line_no < lwrset_line_count && !text.empty()) {
        const auto nl = text.find('\n');
        const std::string_view line = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
        if (!parse_line(line, v[static_cast<std::size_t>(line_no)])) whole = false;
        ++line_no;
    }
    return whole && line_no == lwrset_line_count;
}

void report_damaged(const std::string& detail) {
    show_message("冷温热设置文件 save\\lwrset.lwr " + detail + "，缺少或有误的设置已使用默认值。");
}

// Row of the draw with that issue: the binary key search of the table, then a plain scan for a
// set whose rows are not in issue order. 0 when absent.
int32_t find_issue_row(const t_s_dm& t, int32_t issue) {
    if (const int32_t row = row_of_issue(t, issue)) return row;
    for (int32_t r = 1; r <= t.record_count(); ++r)
        if (t.row(r).fields[0] == issue) return r;
    return 0;
}

void check_top(int top) {
    if (top >= count_slots) throw range_error("号码超出冷温热统计范围");
}

// Counts fields first..last of window draws ending with the row (walking back with prior), then
// files 1..top into the three lists.
void classify_zone(t_s_dm& t, int32_t row, int first, int last, int top, const tlwr_rule& rule, tseqlist& cold,
                   tseqlist& warm, tseqlist& hot) {
    if (first < 0 || last >= tdm_field_count) throw range_error("字段序号超出范围");
    cold.clear();
    warm.clear();
    hot.clear();
    std::array<int32_t, count_slots> counts{};
    t.set_rec_no(row);
    for (int32_t i = 0; i < rule.window; ++i) {
        const auto& f = std::as_const(t).row(t.rec_no()).fields;
        for (int j = first; j <= last; ++j) {
            const int32_t n = f[static_cast<std::size_t>(j)];
            if (n < 0 || n >= count_slots) throw range_error("号码超出冷温热统计范围");
            int32_t& c = counts[static_cast<std::size_t>(n)];
            if (c == count_max) throw range_error("冷温热计数超出范围");
            ++c;
        }
        t.prior();
        if (t.bof()) break;
    }
    for (int n = 1; n <= top; ++n) {
        const int32_t c = counts[static_cast<std::size_t>(n)];
        if (c <= rule.cold_limit) {
            cold.add(n);
        } else if (c < rule.hot_limit) {
            warm.add(n);
        } else {
            hot.add(n);
        }
    }
}

}  // namespace

std::string lwrset_file_name() { return app_path("save\\lwrset.lwr"); }

void create_default_lwrset() {
    make_folders(app_path("save"));
    write_file_atomic(lwrset_file_name(), text_of(default_values()));
}

bool load_lwrset() {
    require_type_state_unfrozen();
    auto values = default_values();
    const std::string file = lwrset_file_name();
    try {
        if (!file_exists(file)) create_default_lwrset();
        const bool whole = parse_lwrset(read_file_bytes(file), values);
        store_values(values);
        if (!whole) report_damaged("不完整或有误（应为12行整数）");
        return whole;
    } catch (const io_error& e) {
        store_values(default_values());
        report_damaged("无法读写（" + std::string(e.what()) + "）");
        return false;
    }
}

void save_lwrset() { write_file_atomic(lwrset_file_name(), lwrset_text()); }

std::string lwrset_text() {
    std::array<int32_t, lwrset_line_count> v{};
    const auto rules = rules_in_file_order();
    for (std::size_t i = 0; i < rules.size(); ++i) {
        v[i * 3] = rules[i]->window;
        v[i * 3 + 1] = rules[i]->cold_limit;
        v[i * 3 + 2] = rules[i]->hot_limit;
    }
    return text_of(v);
}

// Returns to the starting row rather than by a key search on its issue, so the table keeps its
// state (a caller in the edit state can go on writing) and a repeated issue cannot mislead it.
void classify_lwr(int32_t issue) {
    t_s_dm& t = active_work_set();
    const int32_t row = find_issue_row(t, issue);
    if (row == 0) return;
    check_top(main_max);
    check_top(type_extra_max);
    const int k = work_main_count < 0 ? 0 : work_main_count;
    const int e = work_extra_count < 0 ? 0 : work_extra_count;
    row_restore back(t);
    classify_zone(t, row, 1, k, main_max, lwr_main_set, lwr_main_cold, lwr_main_warm, lwr_main_hot);
    classify_zone(t, row, k + 1, k + e, type_extra_max, lwr_extra_set, lwr_extra_cold, lwr_extra_warm, lwr_extra_hot);
}

void calc_lwr_ratio() {}

/*
 * Derives work_set from base_set in three stages whose order matters: load_work_set_from_base
 * picks the fields named by the play way and sets the counts and main range, apply_interval_filter
 * thins the rows, and sort_work_set_numbers orders what is left. Both later stages read
 * work_main_count, which the first one sets. interval_work_set is the scratch copy from which the
 * filter refills work_set. The other functions check the play-way text held in cpdatainfo or write
 * the type's original one there.
 */
#include "store/work_set_rebuild.h"

#include <algorithm>
#include <array>

#include "store/draw_tables.h"
#include "store/evaluation_state.h"
#include "store/lottery_types.h"
#include "store/settings.h"
#include "platform/errors.h"
#include "platform/messages.h"

namespace {

constexpr int max_positions = 7;

// The play-way text taken apart: the first main_count and extra_count entries are field numbers of
// a base_set row, the rest is unused. "135+7" gives main 1, 3, 5 and extra 7.
struct playway_positions {
    std::array<int, max_positions> main{};
    std::array<int, max_positions> extra{};
    int main_count = 0;
    int extra_count = 0;
};

// The length is tested first because digits has room for seven entries and the loop has no bound
// of its own. An empty part gives 0.
int parse_part(const std::string& part, std::array<int, max_positions>& digits) {
    if (part.size() > max_positions) throw range_error("玩法位置超过7位：" + part);
    int n = 0;
    for (char c : part) {
        if (c < '0' || c > '9') throw conversion_error("'" + part + "' 不是有效的玩法位置");
        digits[static_cast<std::size_t>(n++)] = c - '0';
    }
    return n;
}

// Splits at the first "+"; a second one lands in the extra part, where parse_part raises
// conversion_error. An empty main part passes here with main_count 0, although playway_site_valid
// refuses it.
playway_positions parse_playway(const std::string& site) {
    playway_positions p;
    const auto plus = site.find('+');
    const std::string main_part = plus == std::string::npos ? site : site.substr(0, plus);
    const std::string extra_part = plus == std::string::npos ? std::string() : site.substr(plus + 1);
    p.main_count = parse_part(main_part, p.main);
    p.extra_count = parse_part(extra_part, p.extra);
    return p;
}

const tcpdatainfotype& current_entry() { return cpdatainfo.types.at(cur_lottery_type); }

// Copies the issue and the working numbers of every row of work_set into interval_work_set.
void copy_working_fields(t_s_dm& from, t_s_dm& to, int k) {
    to.clear(false);
    for (int32_t r = 1; r <= from.record_count(); ++r) {
        to.append();
        for (int f = 0; f <= k; ++f)
            to.row(to.rec_no()).fields[static_cast<std::size_t>(f)] = from.row(r).fields[static_cast<std::size_t>(f)];
    }
}

void append_working_fields(const tdm_record& source, t_s_dm& to, int k) {
    to.append();
    for (int f = 0; f <= k; ++f)
        to.row(to.rec_no()).fields[static_cast<std::size_t>(f)] = source.fields[static_cast<std::size_t>(f)];
}

}  // namespace

// "1234567+" passes because the extra part may be empty; "+7", "12+3+4" and "12345678" are
// refused.
bool playway_site_valid(const std::string& site) {
    const auto plus = site.find('+');
    if (plus != std::string::npos && site.find('+', plus + 1) != std::string::npos) return false;
    const std::string main_part = plus == std::string::npos ? site : site.substr(0, plus);
    const std::string extra_part = plus == std::string::npos ? std::string() : site.substr(plus + 1);
    const auto digits_only = [](const std::string& s) {
        return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    return !main_part.empty() && main_part.size() <= max_positions && extra_part.size() <= max_positions &&
           digits_only(main_part) && digits_only(extra_part);
}

bool restore_default_playway_if_invalid() {
    tcpdatainfotype& entry = cpdatainfo.types.at(cur_lottery_type);
    if (playway_site_valid(entry.str_playway_site)) return false;
    show_message("玩法位置设置有误（" + entry.str_playway_site + "），已恢复为默认玩法。");
    entry.str_playway_name = original_playway_name;
    entry.str_playway_site = original_playway_site(type_main_count, type_extra_count);
    entry.playway_set = true;
    return true;
}

// A position is one digit in the text, so the two counts together must not exceed 9: position 10
// would be read back as positions 1 and 0.
std::string original_playway_site(int main_count, int extra_count) {
    std::string site;
    for (int i = 1; i <= main_count; ++i) site += std::to_string(i);
    if (extra_count > 0) site += "+";
    for (int i = main_count + 1; i <= main_count + extra_count; ++i) site += std::to_string(i);
    return site;
}

// Fills the entry without a message. Sent to restore_default_playway_if_invalid instead, an entry
// with an empty text would be reported to the user as damaged.
bool adopt_original_playway_if_unset() {
    tcpdatainfotype& entry = cpdatainfo.types.at(cur_lottery_type);
    if (entry.playway_set) return false;
    entry.str_playway_name = original_playway_name;
    entry.str_playway_site = original_playway_site(type_main_count, type_extra_count);
    entry.playway_set = true;
    return true;
}

void load_work_set_from_base() {
    const type_level_inputs_writer writer;
    base_set.first();
    work_set.clear(false);
    const tcpdatainfotype& entry = current_entry();
    const playway_positions p = parse_playway(entry.str_playway_site);
    work_extra_count = p.extra_count;

    // True when the main part names extra fields alone, as "7" does for a type of 6 main and 1
    // extra number; the main range must then be the extra one. The count is tested because all_of
    // holds for an empty range.
    const bool only_extra_fields = p.main_count > 0 && std::all_of(p.main.begin(), p.main.begin() + p.main_count,
                                                                   [](int d) { return d > type_main_count; });
    const tcpstyle& type = lottery_types.at(cur_lottery_type);
    if (only_extra_fields) {
        main_min = type_extra_min;
        main_max = type_extra_max;
    } else {
        main_min = type.main_min;
        main_max = type.main_max;
    }
    work_main_count = p.main_count;

    for (int32_t r = 1; r <= base_set.record_count(); ++r) {
        const tdm_record& stored = base_set.row(r);
        work_set.append();
        tdm_record& row = work_set.row(work_set.rec_no());
        row.fields[0] = stored.fields[0];
        for (int j = 0; j < p.main_count; ++j)
            row.fields[static_cast<std::size_t>(j + 1)] =
                stored.fields[static_cast<std::size_t>(p.main[static_cast<std::size_t>(j)])];
        // Extras follow the main numbers without a gap: with "135+7" stored field 7 goes to field
        // 4.
        for (int j = 0; j < p.extra_count; ++j)
            row.fields[static_cast<std::size_t>(p.main_count + j + 1)] =
                stored.fields[static_cast<std::size_t>(p.extra[static_cast<std::size_t>(j)])];
        row.text = stored.text;
    }
    // Where a first-to-eof walk over base_set ends: on the last row with eof set.
    base_set.last();
    base_set.next();
}

void apply_interval_filter() {
    const tcpdatainfotype& entry = current_entry();
    const int k = work_main_count + work_extra_count;
    if (entry.b_jgcl_style == 1) {
        if (entry.i_jgcl_qs < 1) return;
        // The rows are copied aside first because work_set is cleared and refilled from them.
        copy_working_fields(work_set, interval_work_set, k);
        const int32_t n = interval_work_set.record_count();
        const int32_t step = entry.i_jgcl_qs + 1;
        // Aligned to the end, so that with offset 0 the draw after the last row would be next in
        // the pattern: 10 rows and i_jgcl_qs 2 give step 3 and start 10 % 3 + 1 = 2, keeping rows
        // 2, 5 and 8, with 11 to follow. The sum is 64-bit because the offset is added to it.
        int64_t start = static_cast<int64_t>(n % step) + 1 + entry.i_jgcl_offset;
        if (start > n) start = 1;
        // A start before the first row does not move the cursor, which stays on the last row.
        int64_t r = start >= 1 ? start : n;
        work_set.clear(false);
        for (; r >= 1 && r <= n; r += step)
            append_working_fields(interval_work_set.row(static_cast<int32_t>(r)), work_set, k);
    } else if (entry.b_jgcl_style == 2) {
        copy_working_fields(work_set, interval_work_set, k);
        work_set.clear(false);
        for (int32_t r = 1; r <= interval_work_set.record_count(); ++r) {
            if (interval_work_set.row(r).fields[0] % 10 == entry.b_jgcl_qwh)
                append_working_fields(interval_work_set.row(r), work_set, k);
        }
        if (work_set.is_empty())
            show_message("没有期号尾数为" + std::to_string(entry.b_jgcl_qwh) + "的开奖数据，隔期处理后的数据为空。");
    }
}

void sort_work_set_numbers() {
    if (current_entry().b_permstyle != 1) return;
    for (int32_t r = 1; r <= work_set.record_count(); ++r) {
        auto& f = work_set.row(r).fields;
        // Field 0, the issue, and the extras behind the main numbers stay where they are.
        std::sort(f.begin() + 1, f.begin() + 1 + work_main_count);
    }
}

void rebuild_work_set() {
    // The counts and the main range may change: the engines must be readied again when they did.
    const type_level_inputs_writer writer;
    // A last row carrying forecast_issue is dropped before the empty test, so a base_set holding
    // nothing else also gets the single placeholder row 1, 2, 3 and so on below.
    if (!base_set.is_empty() && base_set.row(base_set.record_count()).fields[0] == forecast_issue) {
        base_set.last();
        base_set.delete_row(false);
    }
    if (base_set.is_empty()) {
        work_set.clear(false);
        work_set.append();
        work_set.set_field(0, 1);
        for (int i = 1; i <= type_main_count; ++i) work_set.set_field(i, i);
        work_main_count = type_main_count;
        return;
    }
    load_work_set_from_base();
    apply_interval_filter();
    sort_work_set_numbers();
    work_set.last();
}

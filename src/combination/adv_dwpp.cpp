/*
 * Builds conditions on how many of the first three numbers fall in the digit set given for their
 * position. The sets are kept as text in positions and the accepted hit counts as ticks in
 * counts_. match_sum turns the sets into a sum of hits, which build_line compares with the counts
 * and the assistant analyses as it is. An import skips these sets and makes one line per bet,
 * using the ticked counts and the current 保留/滤除 choice.
 */
#include "combination/adv_dwpp.h"

#include "store/draw_tables.h"
#include "store/row_restore.h"
#include "platform/messages.h"

namespace {

constexpr std::array<const char*, 3> position_codes{"z_num1", "z_num2", "z_num3"};
constexpr std::array<const char*, 3> position_names{"百位", "十位", "个位"};
constexpr std::array<const char*, 3> position_empty_texts{"百位号码不能为空!", "十位号码不能为空!",
                                                          "个位号码不能为空!"};
constexpr const char* every_digit = "0123456789";

}  // namespace

adv_dwpp::adv_dwpp() : adv_builder("定位匹配") { counts_.set(number_texts(0, 3)); }

void adv_dwpp::all_digits() { positions.fill(every_digit); }

void adv_dwpp::no_digits() {
    for (std::string& p : positions) p.clear();
}

void adv_dwpp::other_digits() {
    for (std::string& p : positions) {
        std::string others;
        for (char d = '0'; d <= '9'; ++d)
            if (p.find(d) == std::string::npos) others += d;
        // The result is ascending and holds digits only: "0279" becomes "134568".
        p = others;
    }
}

void adv_dwpp::pick_digits(int position) {
    const auto i = static_cast<std::size_t>(position);
    // at() throws for a position outside 0 to 2, before positions is indexed.
    const std::string name = position_names.at(i);
    value_choice_request request{.formula = position_codes.at(i),
                                 .name = name,
                                 .caption = name + "(取值选择)",
                                 .value_min = 0,
                                 .value_max = 9,
                                 .tolerance_shown = false};
    for (const char d : digits_in(positions[i])) request.ticked.push_back(d - '0');
    // The picker's tests look at the newest draw.
    const row_restore back(work_set);
    work_set.last();
    const auto chosen = ask<value_choice_request>(request);
    // A cancel leaves the digits as they were.
    if (!chosen) return;
    std::string digits;
    for (const int32_t v : chosen->values) digits += std::to_string(v);
    positions[i] = digits;
}

// retain is not touched here, so the last choice of 保留 or 滤除 carries over to the next showing.
void adv_dwpp::reset_controls() {
    no_digits();
    counts_.untick_all();
}

void adv_dwpp::load_line(const std::string& line) {
    retain = line_retains(line);
    // "K-01,2,3:1,2;" splits into "01,2,3" and "1,2": the sets 01, 2 and 3, with counts 1 and 2
    // ticked. Absent pieces leave their set empty or the counts unticked.
    const std::vector<std::string> parts = split_text(line_body(line), ':');
    const std::vector<std::string> digits = split_text(parts[0], ',');
    for (std::size_t p = 0; p < positions.size(); ++p) positions[p] = p < digits.size() ? digits[p] : std::string();
    tick_counts(counts_, parts.size() > 1 ? parts[1] : std::string());
}

// Positions are tested before counts, so with several gaps only the first is reported.
bool adv_dwpp::check(bool replacing) const {
    for (std::size_t p = 0; p < positions.size(); ++p) {
        if (positions[p].empty()) {
            show_message(position_empty_texts[p]);
            return false;
        }
    }
    if (counts_.any_ticked()) return true;
    show_message(replacing ? "替换条件前须选择好匹配个数!" : "添加条件前须选择好匹配个数!");
    return false;
}

// Each in() adds one for a hit: sets 01, 2 and 3 give "in(z_num1,0,1)+in(z_num2,2)+in(z_num3,3)",
// which is 2 for the numbers 1, 2, 5.
std::string adv_dwpp::match_sum() const {
    std::string sum;
    for (std::size_t p = 0; p < positions.size(); ++p)
        sum += std::string(p == 0 ? "" : "+") + "in(" + position_codes[p] + comma_each(digits_in(positions[p])) + ")";
    return sum;
}

adv_line adv_dwpp::build_line() const {
    // The line shows the digits as typed, while the formula takes them sorted and without repeats:
    // "110" stays "110" here but becomes ",0,1" there.
    return {keep_head(retain) + positions[0] + "," + positions[1] + "," + positions[2] + ":" +
                counts_.ticked_texts(",") + ";",
            keep_formula("in(" + match_sum() + count_list(counts_) + ")", retain)};
}

series_analysis_request adv_dwpp::assistant() const {
    const std::string caption = "定位匹配(" + positions[0] + "," + positions[1] + "," + positions[2] + ")";
    return {.formula = match_sum(), .caption = caption, .series_code = caption};
}

bool adv_dwpp::import_bets() {
    const auto bets = bet_file_for_import(counts_);
    // False covers both unticked counts and a cancelled chooser; true means a file was read, even
    // if it added no line.
    if (!bets) return false;
    import_bet_lines(*bets);
    return true;
}

void adv_dwpp::import_bet_lines(const std::vector<std::string>& bets) {
    const std::string counts = counts_.ticked_texts(",");
    for (const std::string& bet : bets) {
        // A line of fewer than three characters holds no bet of three positions.
        const std::vector<std::string> c = characters_of(bet);
        if (c.size() < 3) continue;
        // Only the first three characters are used: "123" with counts 2 and 3 under 保留 gives
        // "K-1,2,3:2,3;" and "in(in(z_num1,1)+in(z_num2,2)+in(z_num3,3),2,3)". The selected line
        // stays selected.
        append_line(
            {keep_head(retain) + c[0] + "," + c[1] + "," + c[2] + ":" + counts + ";",
             keep_formula("in(in(z_num1," + c[0] + ")+in(z_num2," + c[1] + ")+in(z_num3," + c[2] + ")," + counts + ")",
                          retain)});
    }
}

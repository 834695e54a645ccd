/*
 * Turns two tick lists, the digits 0 to 9 and the match counts 0 to 3, into a condition line with
 * its formula, and sets the ticks again from such a line. build_line and import_bet_lines write
 * the same layout (head, mode, bar, digits, colon, counts, semicolon), and load_line takes it
 * apart by position, so a change to the layout has to be made in all three.
 */
#include "combination/adv_zypp.h"

#include "platform/messages.h"

adv_zypp::adv_zypp() : adv_builder("自由匹配") {
    digits_.set(number_texts(0, 9));
    counts_.set(number_texts(0, 3));
}

void adv_zypp::reset_controls() {
    digits_.untick_all();
    counts_.untick_all();
}

void adv_zypp::load_line(const std::string& line) {
    retain = line_retains(line);
    const std::string body = line_body(line);
    accumulate = !body.empty() && body.front() == '0';
    // Drops the mode and the bar: "1|01:2" leaves "01:2", split into the digits "01" and the
    // counts "2". A body under two characters is replaced by an empty text because substr(2) would
    // throw on it.
    const std::vector<std::string> parts = split_text(body.size() < 2 ? std::string() : body.substr(2), ':');
    for (std::size_t i = 0; i < digits_.size(); ++i)
        digits_.tick(i, parts[0].find(digits_.text(i)) != std::string::npos);
    tick_counts(counts_, parts.size() > 1 ? parts[1] : std::string());
}

bool adv_zypp::check(bool replacing) const {
    // The digits are tested before the counts, so the user gets one message at a time.
    const char* missing = nullptr;
    if (!digits_.any_ticked())
        missing = replacing ? "替换条件前须选择好组选复式号码!" : "添加条件前须选择好组选复式号码!";
    else if (!counts_.any_ticked())
        missing = replacing ? "替换条件前须选择好匹配个数!" : "添加条件前须选择好匹配个数!";
    if (missing) show_message(missing);
    return missing == nullptr;
}

adv_line adv_zypp::build_line() const {
    const std::string chosen = digits_.ticked_texts("");
    return {keep_head(retain) + mode() + "|" + chosen + ":" + counts_.ticked_texts(",") + ";",
            keep_formula("in(e_whzh(0," + mode() + comma_each(chosen) + ")" + count_list(counts_) + ")", retain)};
}

series_analysis_request adv_zypp::assistant() const {
    const std::string chosen = digits_.ticked_texts("");
    const std::string caption = "自由匹配(" + mode() + "|" + chosen + ")";
    // Unlike build_line, this passes the bare e_whzh value without the in(...) test on the counts.
    return {.formula = "e_whzh(0," + mode() + comma_each(chosen) + ")", .caption = caption, .series_code = caption};
}

bool adv_zypp::import_bets() {
    const auto bets = bet_file_for_import(counts_);
    if (!bets) return false;
    import_bet_lines(*bets);
    return true;
}

void adv_zypp::import_bet_lines(const std::vector<std::string>& bets) {
    const std::string counts = counts_.ticked_texts(",");
    // Every character of the line is taken as a digit; a line that is not a bet fails the compile.
    for (const std::string& bet : bets)
        append_line({keep_head(retain) + mode() + "|" + bet + ":" + counts + ";",
                     keep_formula("in(e_whzh(0," + mode() + comma_each(bet) + ")," + counts + ")", retain)});
}

#pragma once
// The builder "自由匹配" (Tf_adv_zypp) without widgets: digits of a 组选 compound matched against the
// last digits of all main numbers (e_whzh), counting a repeated digit each time (累加) or once
// (不累加). A line "K-1|01:2;" has the sub-formula in(e_whzh(0,1,0,1),2); a bet file imports as one
// line a bet.
#include <string>
#include <vector>

#include "combination/adv_builder.h"
#include "combination/check_items.h"

class adv_zypp final : public adv_builder {
public:
    adv_zypp();

    check_items& digits() { return digits_; }  // clb_hm: "0" .. "9"; Button1..3 tick all, none, the others
    const check_items& digits() const { return digits_; }
    check_items& counts() { return counts_; }  // clb_gs: "0" .. "3"
    const check_items& counts() const { return counts_; }
    bool accumulate = true;  // rb_lj "累加", else rb_notlj "不累加"
    bool retain = true;

    // b_drClick "导入文件  ": one line a bet of the chosen file; false after a message or a cancel.
    bool import_bets();
    void import_bet_lines(const std::vector<std::string>& bets);

protected:
    void reset_controls() override;
    void load_line(const std::string& line) override;
    bool check(bool replacing) const override;
    adv_line build_line() const override;
    series_analysis_request assistant() const override;

private:
    std::string mode() const { return accumulate ? "0" : "1"; }

    check_items digits_;
    check_items counts_;
};

#pragma once
// The builder "定位匹配" (Tf_adv_dwpp) without widgets: digits for each of the first three positions
// (百位, 十位, 个位) and how many positions must match. A line "K-31,0123456789,9:3;" has the
// sub-formula in(in(z_num1,1,3)+in(z_num2,0,1,2,3,4,5,6,7,8,9)+in(z_num3,9),3); a bet file imports
// as one line a bet.
#include <array>
#include <string>

#include "combination/adv_builder.h"
#include "combination/check_items.h"

class adv_dwpp final : public adv_builder {
public:
    adv_dwpp();

    // e_bai, e_shi, e_ge as typed.
    std::array<std::string, 3> positions;
    check_items& counts() { return counts_; }  // clb_gs: "0" .. "3"
    const check_items& counts() const { return counts_; }
    bool retain = true;

    // Button1 "全选", Button2 "全清", Button3 "反选" on the three edits.
    void all_digits();
    void no_digits();
    void other_digits();
    // Button4..6 "选号": the value picker on the position's digits (0 百位, 1 十位, 2 个位).
    void pick_digits(int position);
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
    std::string match_sum() const;

    check_items counts_;
};

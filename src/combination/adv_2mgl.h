#pragma once
// The builder "二码过滤" (Tf_adv_2mgl) without widgets: pairs of last digits at two of the first
// three positions, or as a 组选 pair among all main numbers (e_zx2m), and how many must hit. A line
// "1|05,50:1;" has the sub-formula in(in(z_num2%10*10+z_num3%10,05,50),1). No 保留/滤除 here.
#include <array>
#include <string>
#include <string_view>

#include "combination/adv_builder.h"
#include "combination/check_items.h"

// combo_style: "百、十位二码", "十、个位二码", "百、个位二码", "组选二码".
const std::array<std::string_view, 4>& adv_pair_types();
// combo_pp: "*", "0" .. "9".
const std::array<std::string_view, 11>& adv_pair_matches();
// combo_ws_sel: "选号", then the classes of the second digit.
const std::array<std::string_view, 15>& adv_pair_tail_classes();

class adv_2mgl final : public adv_builder {
public:
    adv_2mgl();

    int32_t type() const { return type_; }
    // combo_styleChange: "*" in combo_pp; the pairs and hit counts of the type, none ticked.
    void select_type(int32_t type);
    check_items& pairs() { return pairs_; }  // clb_hm; b_hm_all, b_hm_clear, b_hm_reverse
    const check_items& pairs() const { return pairs_; }
    check_items& counts() { return counts_; }  // clb_gs: "0", "1" (组选二码 "0" .. "3")
    const check_items& counts() const { return counts_; }

    // combo_pp as typed; combo_ppChange ticks every pair ("*") or those holding the digit.
    const std::string& match() const { return match_; }
    void set_match(const std::string& text);
    // combo_ws_sel; combo_ws_selChange ticks exactly the pairs whose second digit is of the class.
    int32_t tail_class() const { return tail_class_; }
    void select_tail_class(int32_t index);

protected:
    void reset_controls() override;
    void load_line(const std::string& line) override;
    bool check(bool replacing) const override;
    adv_line build_line() const override;
    series_analysis_request assistant() const override;

private:
    check_items pairs_;
    check_items counts_;
    int32_t type_ = 0;
    std::string match_ = "*";
    int32_t tail_class_ = 0;
};

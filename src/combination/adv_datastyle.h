#pragma once
// The builder "数据类型" (Tf_adv_datastyle) without widgets: the class of the first three numbers in
// one of five families (e_3zbtz), kept or removed. A line "K-基本类型:ABB,ABA;" has the sub-formula
// in(e_3zbtz(z_num1,z_num2,z_num3,0),1,2); with 滤除 "D-..." and "=0" after it.
#include <array>
#include <string_view>
#include <vector>

#include "combination/adv_builder.h"
#include "combination/check_items.h"

struct adv_family {
    std::string_view name;
    std::vector<std::string_view> classes;  // class number = index + 1
};
// The families of combo_style; the family code is the index.
const std::array<adv_family, 5>& adv_families();

class adv_datastyle final : public adv_builder {
public:
    adv_datastyle();

    int32_t family() const { return family_; }
    // combo_styleChange: the family's classes, none ticked.
    void select_family(int32_t code);
    check_items& classes() { return classes_; }  // clb_hm; Button1..3 tick all, none, the others
    const check_items& classes() const { return classes_; }
    bool retain = true;  // rb_retain "保留", else rb_delete "滤除"

protected:
    void reset_controls() override { select_family(family_); }
    void load_line(const std::string& line) override;
    bool check(bool replacing) const override;
    adv_line build_line() const override;
    bool assistant_needs_line() const override { return false; }
    series_analysis_request assistant() const override;

private:
    int32_t family_ = 0;
    check_items classes_;
};

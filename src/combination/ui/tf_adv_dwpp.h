#pragma once
// The builder "定位匹配": digits for 百位, 十位 and 个位 and how many positions must match, kept or
// removed; a bet file imports as one line a bet (Tf_adv_frame holds the list and the rest).
#include <array>
#include <optional>

#include "combination/adv_dwpp.h"
#include "combination/ui/tf_adv_frame.h"

class QLineEdit;
class check_list_box;

class Tf_adv_dwpp final : public Tf_adv_frame {
    Q_OBJECT
public:
    explicit Tf_adv_dwpp(QWidget* owner = nullptr);
    static std::optional<adv_condition> run(const adv_condition& handed_in);

protected:
    void show_controls() override;
    void shown() override;

private:
    adv_dwpp& m() const { return static_cast<adv_dwpp&>(builder()); }

    std::array<QLineEdit*, 3> edits_{};  // e_bai, e_shi, e_ge
    check_list_box* clb_gs;
};

#pragma once
// The builder "自由匹配": the digits of a 组选 compound against the last digits of the draw, counted
// with or without repeats, kept or removed; a bet file imports as one line a bet (Tf_adv_frame
// holds the list and the rest).
#include <optional>

#include "combination/adv_zypp.h"
#include "combination/ui/tf_adv_frame.h"

class QRadioButton;
class check_list_box;

class Tf_adv_zypp final : public Tf_adv_frame {
    Q_OBJECT
public:
    explicit Tf_adv_zypp(QWidget* owner = nullptr);
    static std::optional<adv_condition> run(const adv_condition& handed_in);

protected:
    void show_controls() override;

private:
    adv_zypp& m() const { return static_cast<adv_zypp&>(builder()); }

    check_list_box* clb_hm;
    check_list_box* clb_gs;
    QRadioButton* rb_lj;
    QRadioButton* rb_notlj;
};

#pragma once
// The builder "二码过滤": pairs of last digits at two positions or in any order and how many must
// hit, with quick ticks by digit and by the class of the second digit (Tf_adv_frame holds the list
// and the rest).
#include <optional>

#include "combination/adv_2mgl.h"
#include "combination/ui/tf_adv_frame.h"

class QComboBox;
class check_list_box;

class Tf_adv_2mgl final : public Tf_adv_frame {
    Q_OBJECT
public:
    explicit Tf_adv_2mgl(QWidget* owner = nullptr);
    static std::optional<adv_condition> run(const adv_condition& handed_in);

protected:
    void show_controls() override;

private:
    adv_2mgl& m() const { return static_cast<adv_2mgl&>(builder()); }

    QComboBox* combo_style;
    check_list_box* clb_hm;
    QComboBox* combo_pp;
    QComboBox* combo_ws_sel;
    check_list_box* clb_gs;
};

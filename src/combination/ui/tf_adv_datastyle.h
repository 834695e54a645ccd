#pragma once
// The builder "数据类型": the class of the first three numbers in one of five families, kept or
// removed (Tf_adv_frame holds the list and the rest).
#include <optional>

#include "combination/adv_datastyle.h"
#include "combination/ui/tf_adv_frame.h"

class QComboBox;
class check_list_box;

class Tf_adv_datastyle final : public Tf_adv_frame {
    Q_OBJECT
public:
    explicit Tf_adv_datastyle(QWidget* owner = nullptr);
    static std::optional<adv_condition> run(const adv_condition& handed_in);

protected:
    void show_controls() override;

private:
    adv_datastyle& m() const { return static_cast<adv_datastyle&>(builder()); }

    QComboBox* combo_style;
    check_list_box* clb_hm;
};

#pragma once
// The data transformation window "数据变换及荐杀" (f_bh): the working draws shown under a
// transform of the user's choice in the number grid, with the selection row and the forecast row;
// the transform stays in force for the whole program after the window closes.
#include <cstdint>

#include "charts/ui/number_grid_window.h"
#include "shell/dialog_requests.h"

class QComboBox;
class QPushButton;
class QRadioButton;
class QToolButton;

class Tf_bh final : public number_grid_window {
    Q_OBJECT
public:
    explicit Tf_bh(QWidget* owner = nullptr);

    // The menu's "数据变换荐杀": the window, modal; a zone that starts at 0 is refused first.
    static void run(const transform_request& request);

protected:
    void showEvent(QShowEvent* event) override;
    bool shows_extra() const override;
    // Asks whether the extra numbers go with the draws.
    std::string export_text() override;

private:
    QComboBox* cb_bhstyle;
    QComboBox* cb_bh_accord;
    QWidget* UpDown1;
    QToolButton* UpDown1_up;
    QToolButton* UpDown1_down;
    QPushButton* b_dyz;
    QPushButton* Button1;
    QPushButton* b_zntj;
    QPushButton* b_wjjs;
    QRadioButton* rb_show_zh;
    QRadioButton* rb_show_zhspec;

    void cb_bhstyleChange();
    void step_parameter(int by);
    void b_dyzClick();

    int32_t shown_parameter_ = 0;  // the parameter of the view shown
};

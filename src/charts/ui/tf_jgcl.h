#pragma once
// The interval view "隔期处理" (f_jgcl): the working draws of the current type restricted to every
// few draws or to an issue tail digit, each change applied at once, stored in the type's settings
// entry and shown in the number grid (main numbers only).
#include "charts/interval_view.h"
#include "charts/ui/number_grid_window.h"
#include "shell/dialog_requests.h"

class QComboBox;
class QPushButton;
class QRadioButton;

class Tf_jgcl final : public number_grid_window {
    Q_OBJECT
public:
    explicit Tf_jgcl(QWidget* owner = nullptr);

    // The menu's "隔期处理": the window preset from the type's interval settings, modal.
    static void run(const interval_view_request& request);

protected:
    void showEvent(QShowEvent* event) override;
    std::string export_text() override;

private:
    QRadioButton* rb_nojg;
    QRadioButton* rb_jgqs;
    QComboBox* gb_jgqs;
    QComboBox* gb_jgqs_wy;
    QRadioButton* rb_qwh;
    QComboBox* gb_qwh;

    void start(const interval_view_request& request);
    void enable_for_mode();
    interval_choice choice() const;
    // Apply the controls and show the result.
    void apply_and_fill();
};

#pragma once
// "方案组合设置": which of the ten plans the synthesis window uses and in which order. Items only
// move between the two lists ("<<" into use at the end, ">>" out of use, never the last one);
// closing the dialog in any way accepts it.
#include <QDialog>

#include "killplans/plan_synthesis.h"

class QListWidget;
class QPushButton;

class Tf_fazh_set final : public QDialog {
    Q_OBJECT
public:
    Tf_fazh_set(synthesis_plan_selection& selection, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override { accept(); }

private:
    void show_lists();
    synthesis_plan_selection& selection_;
    QListWidget* lb_using;
    QListWidget* lb_usable;
    QPushButton* b_left;
    QPushButton* b_right;
    QPushButton* b_close;
};

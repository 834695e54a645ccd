#pragma once
// "组件": chooses the components of the characteristics grid. The lists keep their contents from
// one showing to the next; closing the dialog (by its button or its frame) writes the components
// in use into zbpxz_zj1_list.
#include "indicators/component_dialog.h"
#include "shell/ui/shared_dialog.h"

class QListWidget;
class QPushButton;

class Tf_zj1 final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_zj1(QWidget* owner = nullptr);

    // Modal; zbpxz_zj1_list holds the chosen components afterwards.
    static void run();

    void done(int result) override;

private:
    void show_lists();

    component_dialog_model model_;
    QListWidget* lb_using;
    QListWidget* lb_usable;
    QPushButton* b_left;
    QPushButton* b_right;
    QPushButton* b_close;
};

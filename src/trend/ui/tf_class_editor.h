#pragma once
// "走势图分类编辑": the class names in a grid of 50 numbered rows.
#include "shell/ui/shared_dialog.h"

class QTableWidget;

class Tf_ver_zsd_style_editor : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_ver_zsd_style_editor(QWidget* parent = nullptr);
    // FormShow: the names of grid_admin's classes in the rows.
    void start();

private:
    void confirm();
    QTableWidget* sg_grid_class_ = nullptr;
};

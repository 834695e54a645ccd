/*
 * Lets the user rename the chart classes of grid_admin in a modal table. start copies the names
 * into the rows, the user edits only that copy, and confirm hands the whole column to
 * apply_class_names. Since the dialog instance is shared between calls, run_class_editor has to
 * call start before each exec.
 */
#include "trend/ui/tf_class_editor.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "store/paint/grid_admin.h"
#include "trend/ui/vertical_chart_dialogs.h"
#include "trend/vertical_chart_system.h"

namespace {
constexpr int class_rows = 50;
}

Tf_ver_zsd_style_editor::Tf_ver_zsd_style_editor(QWidget* parent) : shared_dialog(parent) {
    setObjectName("f_ver_zsd_style_editor");
    setWindowTitle("走势图分类编辑");
    auto* v = new QVBoxLayout(this);
    sg_grid_class_ = new QTableWidget(class_rows, 2, this);
    sg_grid_class_->setObjectName("sg_grid_class");
    sg_grid_class_->setHorizontalHeaderLabels({"序号", "类型名称"});
    sg_grid_class_->verticalHeader()->hide();
    sg_grid_class_->verticalHeader()->setDefaultSectionSize(24);
    sg_grid_class_->setColumnWidth(0, 64);
    sg_grid_class_->setColumnWidth(1, 120);
    sg_grid_class_->horizontalHeader()->setStretchLastSection(true);
    for (int r = 0; r < class_rows; ++r) {
        auto* number = new QTableWidgetItem(QString::number(r));
        // Without the editable flag the number stays fixed: it is the index of the class, counted
        // from 0.
        number->setFlags(Qt::ItemIsEnabled);
        sg_grid_class_->setItem(r, 0, number);
    }
    v->addWidget(sg_grid_class_, 1);
    v->addLayout(standard_button_row(button_row_kind::ok_cancel, [this] { confirm(); }));
    resize(300, 480);
}

void Tf_ver_zsd_style_editor::start() {
    // Every row gets a new item, so text left from an earlier cancelled run disappears; with 3
    // classes rows 0 to 2 are named and 3 to 49 blank.
    for (int r = 0; r < class_rows; ++r) {
        const bool named = r < grid_admin.tgrid_class.count;
        sg_grid_class_->setItem(
            r, 1,
            new QTableWidgetItem(
                named ? QString::fromStdString(grid_admin.tgrid_class.names[static_cast<std::size_t>(r)]) : QString()));
    }
}

void Tf_ver_zsd_style_editor::confirm() {
    std::vector<std::string> names;
    for (int r = 0; r < class_rows; ++r) {
        // Blank rows are passed on too, so a name's position remains its class number.
        const QTableWidgetItem* item = sg_grid_class_->item(r, 1);
        names.push_back(item != nullptr ? item->text().toStdString() : std::string());
    }
    apply_class_names(names);
    ok();
}

bool run_class_editor(QWidget* /*parent*/) {
    Tf_ver_zsd_style_editor* d = shared_instance<Tf_ver_zsd_style_editor>();
    d->start();
    return d->exec() == modal_result_ok;
}

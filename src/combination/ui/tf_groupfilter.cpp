/*
 * Collects file paths in a list widget and hands them back as strings in list order. The widget is
 * the only store: the buttons add to it, delete from it or clear it, and read() copies its rows
 * out when the dialog closes with a result. start() does nothing, so rows from an earlier use are
 * still there.
 */
#include "combination/ui/tf_groupfilter.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/app_dir.h"
#include "platform/messages.h"

Tf_groupfilter::Tf_groupfilter(QWidget* owner) : shared_dialog(owner) {
    setObjectName("f_groupfilter");
    setWindowTitle("批量过滤");
    lb_cond = new QListWidget(this);
    lb_cond->setObjectName("lb_cond");
    const auto button = [this](const char* caption, const char* name) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setObjectName(name);
        // Push buttons in a dialog are auto-default, so without this Enter could press one of them
        // by accident.
        b->setAutoDefault(false);
        return b;
    };
    b_add = button("添加条件", "b_add");
    Button1 = button("删除条件", "Button1");
    Button4 = button("清除", "Button4");
    Button2 = button("开始过滤", "Button2");
    Button3 = button("返回", "Button3");
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {b_add, Button1, Button4}) buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(Button2);
    buttons->addWidget(Button3);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lb_cond, 1);
    layout->addLayout(buttons);
    resize(520, 320);

    connect(b_add, &QPushButton::clicked, this, [this] {
        // The program folder ends with '/' already (app_dir).
        const auto chosen = messages().choose_open_file(batch_add_title, batch_file_filter, app_path("save/"));
        // A path that is already listed is added again as a second row.
        if (chosen) lb_cond->addItem(QString::fromStdString(*chosen));
    });
    connect(Button1, &QPushButton::clicked, this, [this] {
        // The current item can be unselected, so both are checked; deleting the item also takes it
        // out of the list.
        if (QListWidgetItem* item = lb_cond->currentItem(); item != nullptr && item->isSelected()) delete item;
    });
    connect(Button4, &QPushButton::clicked, lb_cond, &QListWidget::clear);
    connect(Button2, &QPushButton::clicked, this, &shared_dialog::ok);
    connect(Button3, &QPushButton::clicked, this, [this] { done(modal_result_cancel); });
}

std::optional<batch_filter_result> Tf_groupfilter::run(const batch_filter_request& request) {
    return modal_call::run<Tf_groupfilter>(request);
}

batch_filter_result Tf_groupfilter::read() const {
    batch_filter_result r;
    // Row 0 becomes files[0]; an empty list gives an empty vector.
    for (int i = 0; i < lb_cond->count(); ++i) r.files.push_back(lb_cond->item(i)->text().toStdString());
    return r;
}

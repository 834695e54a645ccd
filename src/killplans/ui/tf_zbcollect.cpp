/*
 * Edits a working copy of the indicator list and touches files only on confirmation. start() loads
 * the copy, the buttons change items_ and redraw the list widget from it, and read() supplies the
 * result. Removed items are remembered in deleted_ so that their plan files can be dealt with at
 * the end.
 */
#include "killplans/ui/tf_zbcollect.h"

#include <QGridLayout>
#include <algorithm>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "killplans/formula_collection.h"
#include "platform/errors.h"
#include "platform/messages.h"
#include "platform/ui/qt_text.h"
#include "shell/ui/tf_zbchoose.h"

Tf_zbcollect::Tf_zbcollect(QWidget* owner) : shared_dialog(owner) {
    setObjectName("f_zbcollect");
    setWindowTitle(q("指标收集"));
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(q("指标列表："), this), 0, 0);
    lb_zb = named(new QListWidget(this), "lb_zb");
    layout->addWidget(lb_zb, 1, 0, 8, 1);
    // The array order is the order on screen and the index used in the connections below, not the
    // number in the object name: b[4] is Button7, b[5] is Button5.
    const char* captions[][2] = {{"添加", "Button1"}, {"删除", "Button2"}, {"上移", "Button3"}, {"下移", "Button4"},
                                 {"清除", "Button7"}, {"确定", "Button5"}, {"取消", "Button6"}};
    std::vector<QPushButton*> b;
    for (int i = 0; i < 7; ++i) {
        b.push_back(button(captions[i][0], captions[i][1], this));
        layout->addWidget(b.back(), 1 + i, 1);
    }
    layout->setRowStretch(8, 1);  // the spare height goes below the buttons
    connect(b[0], &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(b[1], &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(b[2], &QPushButton::clicked, this, [this] { move(-1); });
    connect(b[3], &QPushButton::clicked, this, [this] { move(1); });
    connect(b[4], &QPushButton::clicked, this, [this] { Button7Click(); });
    connect(b[5], &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(b[6], &QPushButton::clicked, this, [this] { reject(); });
    resize(420, 320);
}

std::optional<std::vector<std::string>> Tf_zbcollect::run(const indicator_collection_request& request) {
    return modal_call::run<Tf_zbcollect>(request);
}

Tf_zbcollect* f_zbcollect() { return shared_instance<Tf_zbcollect>(); }

void Tf_zbcollect::start(const indicator_collection_request& request) {
    items_ = request.items;
    // One shared dialog serves each call; deletions left from a cancelled session would otherwise
    // remove plan files at the next confirmation.
    deleted_.clear();
    type_ = request.type;
    show_items(-1);
}

// Rebuilding the whole widget keeps row i equal to items_[i], which deleting and moving rely on.
// With -1 no row is selected.
void Tf_zbcollect::show_items(int selected) {
    lb_zb->clear();
    for (const std::string& item : items_) lb_zb->addItem(q(item));
    if (selected >= 0 && selected < lb_zb->count()) lb_zb->setCurrentRow(selected);
}

void Tf_zbcollect::Button1Click() {
    const auto picked = Tf_zbchoose::run({});
    if (!picked) return;
    items_.push_back(indicator_item(picked->name, picked->code));
    show_items(static_cast<int>(items_.size()) - 1);
}

void Tf_zbcollect::Button2Click() {
    const int row = lb_zb->currentRow();
    // A row can be current without being selected, for instance after the list merely gained the
    // focus; such a row is not deleted.
    if (row < 0 || !lb_zb->item(row)->isSelected()) return;
    deleted_.push_back(items_[static_cast<std::size_t>(row)]);
    items_.erase(items_.begin() + row);
    show_items(-1);
}

void Tf_zbcollect::move(int step) {
    const int row = lb_zb->currentRow();
    if (row < 0) return;
    // move_item changes items_ first and returns the row to select in the redrawn list.
    show_items(move_item(items_, row, step));
}

void Tf_zbcollect::Button7Click() {
    deleted_.insert(deleted_.end(), items_.begin(), items_.end());
    items_.clear();
    show_items(-1);
}

// The deleted items' plan files go only now; an item added again keeps its file.
void Tf_zbcollect::Button5Click() {
    std::vector<std::string> gone;
    // With A deleted and then added again, deleted_ holds A but items_ does too, so A's file
    // stays. The same protects a second equal entry.
    for (const std::string& item : deleted_)
        if (std::find(items_.begin(), items_.end(), item) == items_.end()) gone.push_back(item);
    // The list is written before any plan file is deleted: if writing fails, the dialog stays open
    // and the files still exist.
    try {
        write_indicator_list(items_);
    } catch (const io_error& e) {
        show_message(e.what());
        return;
    }
    // The new list is already stored by now, so a file that could not be deleted brings only a
    // message and the dialog still confirms.
    if (!delete_indicator_plan_files(gone, type_)) show_message("有方案文件未能删除");
    ok();
}

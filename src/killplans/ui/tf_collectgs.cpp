/*
 * Gathers formulas in a list that the user edits through one text field and keeps as a text file.
 * A formula handed in by other code takes the same path as a typed one: into the field, then
 * through the add handler. Handlers that change the number of items renew the count in the title
 * afterwards.
 */
#include "killplans/ui/tf_collectgs.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <vector>

#include "killplans/formula_collection.h"
#include "platform/app_dir.h"
#include "platform/errors.h"
#include "platform/messages.h"
#include "platform/ui/qt_text.h"
#include "shell/text_numbers.h"
#include "shell/ui/shared_dialog.h"
#include "platform/files.h"

namespace {
constexpr const char* collectgs_filter = "公式集文件(*.txt)|*.txt";
}

Tf_collectgs::Tf_collectgs(QWidget* owner) : QDialog(owner) {
    setObjectName("f_collectgs");
    setModal(false);
    l_gs = named(new QListWidget(this), "l_gs");
    l_gs->setSelectionMode(QAbstractItemView::ExtendedSelection);
    l_gs->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    e_add = named(new QLineEdit(this), "e_add");
    auto* layout = new QGridLayout(this);
    layout->addWidget(l_gs, 0, 0, 1, 6);
    layout->addWidget(e_add, 1, 0, 1, 6);
    // The order matters: the connections below pick each button by its position here, so a moved
    // pair needs its handler moved too.
    const std::vector<std::pair<const char*, const char*>> buttons{{"添加", "b_add"},    {"修改", "b_modify"},
                                                                   {"删除", "b_delete"}, {"清空", "b_clear"},
                                                                   {"保存", "b_save"},   {"载入", "b_load"}};
    std::vector<QPushButton*> made;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        made.push_back(button(buttons[i].first, buttons[i].second, this));
        layout->addWidget(made.back(), 2, static_cast<int>(i));
    }
    connect(made[0], &QPushButton::clicked, this, [this] { b_addClick(); });
    connect(made[1], &QPushButton::clicked, this, [this] { b_modifyClick(); });
    connect(made[2], &QPushButton::clicked, this, [this] { b_deleteClick(); });
    connect(made[3], &QPushButton::clicked, this, [this] { b_clearClick(); });
    connect(made[4], &QPushButton::clicked, this, [this] { b_saveClick(); });
    connect(made[5], &QPushButton::clicked, this, [this] { b_loadClick(); });
    // A clicked item is copied to the field, which is where the modify handler takes its new text
    // from.
    connect(l_gs, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { e_add->setText(item->text()); });
    resize(560, 360);
    update_caption();
}

Tf_collectgs* f_collectgs() { return shared_instance<Tf_collectgs>(); }

int Tf_collectgs::count() const { return l_gs->count(); }

void Tf_collectgs::update_caption() { setWindowTitle(q(collected_caption(l_gs->count()))); }

// Overwrites whatever the field held, since the add handler reads the formula from there.
void Tf_collectgs::collect(const std::string& formula) {
    show();
    raise();
    e_add->setText(q(formula));
    b_addClick();
    e_add->clear();
}

void Tf_collectgs::b_addClick() {
    // Only the ends are trimmed: an empty field adds an empty item, and a formula already listed
    // is added again.
    l_gs->addItem(q(trimmed(ss(e_add->text()))));
    e_add->clear();
    update_caption();
}

void Tf_collectgs::b_modifyClick() {
    QListWidgetItem* item = l_gs->currentItem();
    // An item can stay current after its selection is taken off, so both are checked. With several
    // selected, only the current one changes.
    if (!item || !item->isSelected()) {
        show_message("请先选中上面列表要修改的公式项");
        return;
    }
    item->setText(q(trimmed(ss(e_add->text()))));
}

void Tf_collectgs::b_deleteClick() {
    // Deleting a list item also takes it out of its list widget, so no separate removal is needed.
    qDeleteAll(l_gs->selectedItems());
    update_caption();
}

void Tf_collectgs::b_clearClick() {
    l_gs->clear();
    update_caption();
}

void Tf_collectgs::b_saveClick() {
    const auto chosen = messages().choose_save_file("保存公式集", collectgs_filter, app_dir() + "save");
    if (!chosen) return;
    std::vector<std::string> items;
    for (int i = 0; i < l_gs->count(); ++i) items.push_back(ss(l_gs->item(i)->text()));
    // A failed write is reported and the list stays as it was, so the user can save again
    // elsewhere.
    try {
        write_formula_set(with_extension(*chosen, ".txt"), items);
    } catch (const io_error& e) {
        show_message(e.what());
    }
}

// The whole file is read before the list changes: a file that cannot be read leaves the list.
void Tf_collectgs::b_loadClick() {
    const auto chosen = messages().choose_open_file(" 打开公式集文件", collectgs_filter, app_dir() + "save");
    if (!chosen) return;
    const std::optional<std::vector<std::string>> lines = read_formula_set(*chosen);
    if (!lines) {
        show_message("无法读取文件 " + *chosen);
        return;
    }
    // The file's lines replace the list instead of being added to it.
    l_gs->clear();
    for (const std::string& line : *lines) l_gs->addItem(q(line));
    update_caption();
}

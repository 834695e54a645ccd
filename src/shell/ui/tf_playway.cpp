/*
 * Lets the user edit a list of named data positions and choose one entry. The state lives in
 * model_, and the widgets mirror it: a button copies the edits into the model, runs a model
 * command and redraws the list, while picking a row goes the other way, from the model into the
 * edits. Closing passes through done(), which saves the list.
 */
#include "shell/ui/tf_playway.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

#include "platform/messages.h"
#include "platform/ui/named_widgets.h"
#include "platform/ui/qt_text.h"

namespace {}  // namespace

Tf_playway::Tf_playway(QWidget* owner) : shared_dialog(owner) {
    setObjectName("f_playway");
    setWindowTitle(playway_caption);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName("ListBox1");
    e_name = new QLineEdit(this);
    e_name->setObjectName("e_name");
    e_site = new QLineEdit(this);
    e_site->setObjectName("e_site");
    b_add = button("添加", "b_add", this);
    b_modify = button("修改", "b_modify", this);
    b_delete = button("删除", "b_delete", this);
    b_up = button("上移", "b_up", this);
    b_down = button("下移", "b_down", this);
    b_ok = button("确定", "b_ok", this);
    b_cancel = button("取消", "b_cancel", this);

    auto* edits = new QGridLayout;
    edits->addWidget(new QLabel("玩法名称", this), 0, 0);
    edits->addWidget(e_name, 0, 1);
    edits->addWidget(new QLabel("数据位置", this), 1, 0);
    edits->addWidget(e_site, 1, 1);
    auto* list_buttons = new QGridLayout;
    list_buttons->addWidget(b_add, 0, 0);
    list_buttons->addWidget(b_modify, 0, 1);
    list_buttons->addWidget(b_delete, 0, 2);
    list_buttons->addWidget(b_up, 1, 0);
    list_buttons->addWidget(b_down, 1, 1);
    auto* right = new QVBoxLayout;
    right->addLayout(edits);
    right->addLayout(list_buttons);
    right->addStretch();
    auto* ends = new QHBoxLayout;
    ends->addStretch();
    ends->addWidget(b_ok);
    ends->addWidget(b_cancel);
    right->addLayout(ends);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(ListBox1, 1);
    layout->addLayout(right, 1);
    resize(560, 300);

    // A click, or the keyboard moving the selection, fills the edits from the entry. (The current
    // row alone also moves when the list merely gets the focus, which chooses nothing.)
    connect(ListBox1, &QListWidget::itemSelectionChanged, this, [this] {
        // Clearing the selection emits this signal too; nothing is selected then, and the edits
        // keep their text.
        const QList<QListWidgetItem*> chosen = ListBox1->selectedItems();
        if (!chosen.isEmpty()) ListBox1Click(ListBox1->row(chosen.front()));
    });
    // Clicking the row that is already selected changes no selection, so this connection is what
    // reloads the edits then. On another row both handlers run, the second repeating the first.
    connect(ListBox1, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ListBox1Click(ListBox1->row(item)); });
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        // The edits must hold this entry first, because b_okClick() reads them back into the
        // model.
        ListBox1Click(ListBox1->row(item));
        b_okClick();
    });
    // Builds the click handler for a model command that reports whether the list is to be redrawn.
    // The inner lambda copies the member pointer, since it outlives this constructor.
    const auto list_command = [this](bool (playway_dialog_model::*command)()) {
        return [this, command] {
            read_edits();
            if ((model_.*command)()) show_list();
        };
    };
    connect(b_add, &QPushButton::clicked, this, [this] {
        read_edits();
        model_.add();
        show_list();
    });
    connect(b_modify, &QPushButton::clicked, this, list_command(&playway_dialog_model::modify));
    connect(b_delete, &QPushButton::clicked, this, list_command(&playway_dialog_model::remove));
    connect(b_up, &QPushButton::clicked, this, list_command(&playway_dialog_model::move_up));
    connect(b_down, &QPushButton::clicked, this, list_command(&playway_dialog_model::move_down));
    connect(b_ok, &QPushButton::clicked, this, [this] { b_okClick(); });
    connect(b_cancel, &QPushButton::clicked, this, &shared_dialog::reject);
}

std::optional<playway_result> Tf_playway::run(const playway_request& request) {
    return modal_call::run<Tf_playway>(request);
}

void Tf_playway::start(const playway_request& request) {
    // The boxes may still hold text from an earlier call; the model gets it before its own start()
    // and then supplies the text for both.
    read_edits();
    model_.start(request);
    show_list();
    e_name->setText(QString::fromStdString(model_.name));
    e_site->setText(QString::fromStdString(model_.site));
}

void Tf_playway::show_list() {
    // Refilling the list and setting the row would otherwise emit itemSelectionChanged, and
    // ListBox1Click() would overwrite the edits in the middle of the redraw. Callers that want the
    // edits changed set them themselves, as start() does.
    const QSignalBlocker block(ListBox1);
    fill_lines(ListBox1, model_.entries());
    ListBox1->setCurrentRow(model_.selected());
}

void Tf_playway::ListBox1Click(int row) {
    // QListWidget::row() gives -1 for an item that is not in the list.
    if (row < 0) return;
    model_.select(row);
    e_name->setText(QString::fromStdString(model_.name));
    e_site->setText(QString::fromStdString(model_.site));
}

// The model does not see typing as it happens, so this comes before each command that works on
// name and site.
void Tf_playway::read_edits() {
    model_.name = e_name->text().toStdString();
    model_.site = e_site->text().toStdString();
}

void Tf_playway::b_okClick() {
    read_edits();
    // When the model refuses the entry the dialog stays open with the text as typed.
    if (model_.accept()) ok();
}

void Tf_playway::showEvent(QShowEvent* event) {
    shared_dialog::showEvent(event);
    ListBox1->setFocus();
}

void Tf_playway::done(int result) {
    // Edits of the list are kept whichever button closed the dialog.
    try {
        save_playway_list();
    } catch (const std::exception& e) {
        show_message(e.what());
    }
    shared_dialog::done(result);
}

Tf_playway* f_playway() { return shared_instance<Tf_playway>(); }

#include "shell/ui/tf_zbchoose.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "platform/messages.h"

namespace {
program_indicator_sets fallback_sets;
const indicator_set_source* current_source = &fallback_sets;
constexpr int code_role = Qt::UserRole;
constexpr int is_pair_role = Qt::UserRole + 1;
}  // namespace

std::function<std::optional<QString>()> Tf_zbchoose::formula_input;

void Tf_zbchoose::set_indicator_source(const indicator_set_source* source) {
    current_source = source ? source : &fallback_sets;
}

Tf_zbchoose::Tf_zbchoose(QWidget* owner) : shared_dialog(owner) {
    setObjectName("f_zbchoose");
    setWindowTitle("指标选择");
    e_zbcode = new QLineEdit(this);
    e_zbcode->setObjectName("e_zbcode");
    e_zbname = new QLineEdit(this);
    e_zbname->setObjectName("e_zbname");
    tv_zbzs = new QTreeWidget(this);
    tv_zbzs->setObjectName("tv_zbzs");
    tv_zbzs->setHeaderHidden(true);
    b_fzsr = new QPushButton("辅助输入", this);
    b_fzsr->setObjectName("b_fzsr");
    b_ok = new QPushButton("确定", this);
    b_ok->setObjectName("b_ok");
    b_cancel = new QPushButton("取消", this);
    b_cancel->setObjectName("b_cancel");

    auto* grid = new QGridLayout(this);
    grid->addWidget(tv_zbzs, 0, 0, 1, 3);
    grid->addWidget(new QLabel("指标代码", this), 1, 0);
    grid->addWidget(e_zbcode, 1, 1);
    grid->addWidget(b_fzsr, 1, 2);
    grid->addWidget(new QLabel("指标名称", this), 2, 0);
    grid->addWidget(e_zbname, 2, 1, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(b_ok);
    buttons->addWidget(b_cancel);
    grid->addLayout(buttons, 3, 0, 1, 3);
    resize(360, 460);

    connect(tv_zbzs, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) { node_selected(item); });
    connect(tv_zbzs, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { node_selected(item); });
    connect(b_fzsr, &QPushButton::clicked, this, &Tf_zbchoose::b_fzsrClick);
    connect(b_ok, &QPushButton::clicked, this, &Tf_zbchoose::b_okClick);
    connect(b_cancel, &QPushButton::clicked, this, [this] { done(modal_result_cancel); });
}

void Tf_zbchoose::rebuild_tree() {
    const QSignalBlocker block(tv_zbzs);
    tv_zbzs->clear();
    for (const auto& set : picker_sets(*current_source, choose_mode)) {
        auto* root = new QTreeWidgetItem(tv_zbzs, {QString::fromStdString(set.name)});
        for (const auto& pair : set.pairs) {
            auto* child = new QTreeWidgetItem(root, {QString::fromStdString(pair.caption)});
            child->setData(0, code_role, QString::fromStdString(pair.code));
            child->setData(0, is_pair_role, true);
        }
    }
}

void Tf_zbchoose::showEvent(QShowEvent* event) {
    rebuild_tree();
    shared_dialog::showEvent(event);
}

void Tf_zbchoose::node_selected(QTreeWidgetItem* item) {
    if (!item || !item->data(0, is_pair_role).toBool()) return;  // a set's root changes nothing
    e_zbcode->setText(item->data(0, code_role).toString());
    e_zbname->setText(item->text(0));
}

void Tf_zbchoose::b_fzsrClick() {
    if (!formula_input) return;
    if (const auto formula = formula_input()) {
        e_zbcode->setText(*formula);
        e_zbname->setText(*formula);
    }
}

void Tf_zbchoose::b_okClick() {
    const std::string code = normalize_indicator_code(e_zbcode->text().toStdString());
    e_zbcode->setText(QString::fromStdString(code));
    if (code.empty()) {
        show_message("你尚未选择指标!");
        return;
    }
    e_zbname->setText(QString::fromStdString(remove_blanks(e_zbname->text().toStdString())));
    ok();
}

Tf_zbchoose* f_zbchoose() { return shared_instance<Tf_zbchoose>(); }

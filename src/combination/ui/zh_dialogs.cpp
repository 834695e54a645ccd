/*
 * Builds three small modal dialogs that return a list mode, a pair of separators or a per-line
 * count. Each static run() hands its request to modal_call, which as a friend can reach the
 * private start() and read() that load the controls and turn them into a result. The buttons end
 * the dialog through shared_dialog's ok and reject, so no dialog here handles a click itself.
 */
#include "combination/ui/zh_dialogs.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/ui/qt_text.h"

namespace {

// The listed separators are only suggestions: the box is editable, so setCurrentText can show a
// text that is not among the items, and the user can type another.
QComboBox* separator_box(const char* name, const char* text, QWidget* parent) {
    auto* c = named(new QComboBox(parent), name);
    c->setEditable(true);
    for (const char* item : separator_items) c->addItem(QString::fromUtf8(item));
    c->setCurrentText(QString::fromUtf8(text));
    return c;
}

}  // namespace

// ---- 选择 ----

Tf_condchoice::Tf_condchoice(QWidget* owner) : shared_dialog(owner) {
    setObjectName("f_condchoice");
    setWindowTitle("选择");
    rb_1 = named(new QRadioButton("全部显示", this), "rb_1");
    rb_2 = named(new QRadioButton("只显示对", this), "rb_2");
    rb_3 = named(new QRadioButton("只显示错", this), "rb_3");
    // One button is ticked from the start, and buttons under one parent exclude each other, so
    // read() has exactly one mode to report.
    rb_1->setChecked(true);
    b_ok = button("确定", "b_ok", this);
    auto* layout = new QVBoxLayout(this);
    for (QRadioButton* rb : {rb_1, rb_2, rb_3}) layout->addWidget(rb);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(b_ok);
    layout->addLayout(row);
    connect(b_ok, &QPushButton::clicked, this, &shared_dialog::ok);
}

std::optional<cond_choice_result> Tf_condchoice::run(const cond_choice_request& request) {
    return modal_call::run<Tf_condchoice>(request);
}

// The modes are 1, 2 and 3 in button order; 3 is what remains when neither rb_1 nor rb_2 is
// ticked.
cond_choice_result Tf_condchoice::read() const { return {rb_1->isChecked() ? 1 : rb_2->isChecked() ? 2 : 3}; }

// ---- 输出组号 ----

Tf_printzh::Tf_printzh(QWidget* owner) : shared_dialog(owner) {
    setObjectName("f_printzh");
    setWindowTitle("输出组号");
    // A default-constructed result supplies the starting separators, so the defaults live in that
    // struct alone. It must outlive both calls below, which take pointers into its strings.
    const print_format_result design;
    cb_redandred = separator_box("cb_redandred", design.between_numbers.c_str(), this);
    cb_redandblue = separator_box("cb_redandblue", design.between_zones.c_str(), this);
    b_ok = button("确定", "b_ok", this);
    b_cancel = button("取消", "b_cancel", this);
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel("号码之间以", this), 0, 0);
    grid->addWidget(cb_redandred, 0, 1);
    grid->addWidget(new QLabel("隔开", this), 0, 2);
    grid->addWidget(new QLabel("主区与副区之间以", this), 1, 0);
    grid->addWidget(cb_redandblue, 1, 1);
    grid->addWidget(new QLabel("隔开", this), 1, 2);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(b_ok);
    row->addWidget(b_cancel);
    grid->addLayout(row, 2, 0, 1, 3);
    connect(b_ok, &QPushButton::clicked, this, &shared_dialog::ok);
    connect(b_cancel, &QPushButton::clicked, this, &shared_dialog::reject);
}

std::optional<print_format_result> Tf_printzh::run(const print_format_request& request) {
    return modal_call::run<Tf_printzh>(request);
}

print_format_result Tf_printzh::read() const {
    // The text is taken exactly as shown, untrimmed, because a space can itself be a separator.
    return {cb_redandred->currentText().toStdString(), cb_redandblue->currentText().toStdString()};
}

// ---- 组号格式 ----

Tf_zh_gs::Tf_zh_gs(QWidget* owner) : shared_dialog(owner) {
    setObjectName("f_zh_gs");
    setWindowTitle("组号格式");
    // The "9" is only a first filling; start() replaces it with the request's per_line.
    Edit1 = named(new QLineEdit("9", this), "Edit1");
    Edit1->setMaximumWidth(60);
    Button1 = button("确定", "Button1", this);
    Button2 = button("取消", "Button2", this);
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel("每排", this));
    row->addWidget(Edit1);
    row->addWidget(new QLabel("注组号", this));
    row->addStretch();
    layout->addLayout(row);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    layout->addLayout(buttons);
    connect(Button1, &QPushButton::clicked, this, &shared_dialog::ok);
    connect(Button2, &QPushButton::clicked, this, &shared_dialog::reject);
}

std::optional<bet_format_result> Tf_zh_gs::run(const bet_format_request& request) {
    return modal_call::run<Tf_zh_gs>(request);
}

void Tf_zh_gs::start(const bet_format_request& request) { Edit1->setText(QString::number(request.per_line)); }

// The count goes back as typed, unconverted, so an empty or non-numeric entry reaches the caller
// as text.
bet_format_result Tf_zh_gs::read() const { return {Edit1->text().toStdString()}; }

/*
 * Edits the lottery types, one slot at a time. The widgets are only a view of model_: start loads
 * the model and the radio captions, show_slot copies the model's texts into the fields, and
 * read_texts copies them back. That way back is taken only by Button1Click, which then asks the
 * model to store. Choosing another slot or closing the window does not read the fields, so typed
 * values that were not stored are dropped. The result comes from the model, not from the widgets.
 */
#include "shell/ui/tf_cpstyle.h"
#include "platform/ui/named_widgets.h"
#include "platform/ui/qt_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QComboBox* number_box(QWidget* owner, const char* name, int from, int to) {
    QComboBox* box = number_range_combo(owner, name, from, to);
    box->setEditable(true);  // typed values as well as the items
    // Sized to the items every time: sized on the first show only, the boxes came out wider on
    // the first opening than on the next.
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return box;
}

}  // namespace

Tf_cpstyle::Tf_cpstyle(QWidget* owner) : shared_dialog(owner) {
    setObjectName("f_cpstyle");
    setWindowTitle(cpstyle_caption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::WindowTitleHint);

    auto* GroupBox1 = new QGroupBox("彩种", this);
    GroupBox1->setObjectName("GroupBox1");
    auto* slot_list = new QVBoxLayout(GroupBox1);
    // Every slot gets a button, also those past cpstyle_shown_slots, which stay hidden and outside
    // the layout. The array rb therefore has no null entry, and start may set a caption or a check
    // mark on any slot without testing it.
    for (int i = 0; i < lottery_type_slots; ++i) {
        QRadioButton* b = new QRadioButton(GroupBox1);
        b->setObjectName(QString("rb%1").arg(i));
        b->setVisible(i < cpstyle_shown_slots);
        if (i < cpstyle_shown_slots) slot_list->addWidget(b);
        // The signal is clicked, not toggled: setChecked in start does not emit it, so filling the
        // window does not choose a slot a second time. The model must switch first, because
        // show_slot reads the texts of the slot the model has chosen.
        connect(b, &QRadioButton::clicked, this, [this, i] {
            model_.choose(i);
            show_slot();
        });
        rb[static_cast<std::size_t>(i)] = b;
    }
    slot_list->addStretch();

    auto* GroupBox2 = new QGroupBox("当前选中的彩种设置", this);
    GroupBox2->setObjectName("GroupBox2");
    e_cpmm = new QLineEdit(GroupBox2);
    e_cpmm->setObjectName("e_cpmm");
    combo_zhgs = number_box(GroupBox2, "combo_zhgs", 1, cpstyle_max_main_count);
    combo_fhgs = number_box(GroupBox2, "combo_fhgs", 0, cpstyle_max_extra_count);
    combo_zh_from = number_box(GroupBox2, "combo_zh_from", 0, cpstyle_max_number);
    combo_zh_to = number_box(GroupBox2, "combo_zh_to", 0, cpstyle_max_number);
    combo_spec_from = number_box(GroupBox2, "combo_spec_from", 0, cpstyle_max_number);
    combo_spec_to = number_box(GroupBox2, "combo_spec_to", 0, cpstyle_max_number);
    combo_ltorsz = new QComboBox(GroupBox2);
    combo_ltorsz->setObjectName("combo_ltorsz");
    combo_ltorsz->addItems({cpstyle_lotto_style, cpstyle_digit_style});
    combo_ltorsz->setMinimumWidth(combo_ltorsz->fontMetrics().horizontalAdvance(cpstyle_lotto_style) * 2);
    cb_hasspec = new QCheckBox("是否有特别号码", GroupBox2);
    cb_hasspec->setObjectName("cb_hasspec");

    // The counts and the kind are shown (the earlier window hid them and fixed every type at six
    // main numbers), so that digit games such as 3D can be set up here.
    auto* grid = new QGridLayout(GroupBox2);
    grid->addWidget(new QLabel("彩种命名", GroupBox2), 0, 0);
    grid->addWidget(e_cpmm, 0, 1, 1, 3);
    grid->addWidget(new QLabel("彩种:", GroupBox2), 1, 0);
    grid->addWidget(combo_ltorsz, 1, 1, 1, 2, Qt::AlignLeft);
    grid->addWidget(new QLabel("开奖主号个数：", GroupBox2), 2, 0);
    grid->addWidget(combo_zhgs, 2, 1);
    grid->addWidget(combo_zh_from, 3, 1);
    grid->addWidget(new QLabel("<=主号取值范围<=", GroupBox2), 3, 2);
    grid->addWidget(combo_zh_to, 3, 3);
    grid->addWidget(cb_hasspec, 4, 0, 1, 4);
    grid->addWidget(new QLabel("特别号个数:", GroupBox2), 5, 0);
    grid->addWidget(combo_fhgs, 5, 1);
    grid->addWidget(combo_spec_from, 6, 1);
    grid->addWidget(new QLabel("<=特别号取值范围<=", GroupBox2), 6, 2);
    grid->addWidget(combo_spec_to, 6, 3);
    grid->setRowStretch(7, 1);

    Button1 = new QPushButton("确定修改", this);
    Button1->setObjectName("Button1");
    // Without this, Enter in a field could press this button as the dialog's automatic default and
    // write the types by accident.
    Button1->setAutoDefault(false);
    b_ok = new QPushButton("确定", this);
    b_ok->setObjectName("b_ok");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(b_ok);
    auto* right = new QVBoxLayout;
    right->addWidget(GroupBox2, 1);
    right->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(GroupBox1);
    layout->addLayout(right, 1);

    // toggled comes for changes by the user and by setChecked alike, but only when the state
    // really changes. That is why show_slot also calls the handler itself.
    connect(cb_hasspec, &QCheckBox::toggled, this, [this] { cb_hasspecClick(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(b_ok, &QPushButton::clicked, this, &shared_dialog::ok);
}

std::optional<lottery_type_edit_result> Tf_cpstyle::run(const lottery_type_edit_request& request) {
    return modal_call::run<Tf_cpstyle>(request);
}

void Tf_cpstyle::start(const lottery_type_edit_request& request) {
    model_.start(request);
    const std::vector<std::string> names = model_.captions();
    // The model must give at least as many captions as there are slots, hidden ones included,
    // since names is indexed without a check.
    for (std::size_t i = 0; i < rb.size(); ++i) rb[i]->setText(q(names[i]));
    rb[static_cast<std::size_t>(model_.slot())]->setChecked(true);
    show_slot();
}

// Overwrites all fields with the model's texts. The number boxes are editable, so setCurrentText
// shows a value even when it is not among their items.
void Tf_cpstyle::show_slot() {
    const lottery_type_texts& t = model_.texts;
    e_cpmm->setText(q(t.name));
    combo_zhgs->setCurrentText(q(t.main_count));
    combo_fhgs->setCurrentText(q(t.extra_count));
    combo_zh_from->setCurrentText(q(t.main_from));
    combo_spec_from->setCurrentText(q(t.extra_from));
    combo_zh_to->setCurrentText(q(t.main_to));
    combo_spec_to->setCurrentText(q(t.extra_to));
    cb_hasspec->setChecked(t.has_extra);
    cb_hasspecClick();
    // This box is not editable: setCurrentText only selects an item with exactly this text and
    // otherwise leaves the selection as it was.
    combo_ltorsz->setCurrentText(q(t.style));
}

// Only enables or disables the three extra-number boxes. Their texts stay, so unticking and
// ticking again brings the same values back, and read_texts passes them on even while they are
// disabled.
void Tf_cpstyle::cb_hasspecClick() {
    const bool on = cb_hasspec->isChecked();
    for (QComboBox* box : {combo_spec_from, combo_spec_to, combo_fhgs}) box->setEnabled(on);
}

// Copies the texts as typed, without checking or converting them; numbers stay strings here.
void Tf_cpstyle::read_texts() {
    lottery_type_texts& t = model_.texts;
    t.name = e_cpmm->text().toStdString();
    t.main_count = combo_zhgs->currentText().toStdString();
    t.extra_count = combo_fhgs->currentText().toStdString();
    t.main_from = combo_zh_from->currentText().toStdString();
    t.main_to = combo_zh_to->currentText().toStdString();
    t.extra_from = combo_spec_from->currentText().toStdString();
    t.extra_to = combo_spec_to->currentText().toStdString();
    t.has_extra = cb_hasspec->isChecked();
    t.style = combo_ltorsz->currentText().toStdString();
}

void Tf_cpstyle::Button1Click() {
    read_texts();
    // The caption of the radio button follows the name only after a successful store. When store
    // returns false, the button keeps its old caption and the fields keep what was typed.
    if (model_.store()) rb[static_cast<std::size_t>(model_.slot())]->setText(q(model_.texts.name));
}

Tf_cpstyle* f_cpstyle() { return shared_instance<Tf_cpstyle>(); }

/*
 * Asks where a matrix should be saved and returns the choice with a slot number. run gives the
 * request to modal_call, which is a friend so that it can reach the private start and read.
 * f_hns_save hands out one shared dialog, so start resets the slot and the radio button left by an
 * earlier showing.
 */
#include "trend/ui/tf_hns_save.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/ui/qt_text.h"

Tf_hns_save::Tf_hns_save(QWidget* owner) : shared_dialog(owner) {
    setObjectName("f_hns_save");
    setWindowTitle(q("保存"));
    auto* group = new QGroupBox(this);
    rb_1 = named(new QRadioButton(q("存储为内置行列式"), group), "rb_1");
    rb_2 = named(new QRadioButton(q("另存为"), group), "rb_2");
    rb_3 = named(new QRadioButton(q("暂时不保存"), group), "rb_3");
    cb_sort = named(new QComboBox(group), "cb_sort");
    for (const std::string& name : hns_save_default_slot_names()) cb_sort->addItem(q(name));
    // The width follows ten characters, not the longest name, so names set later by start do not
    // need more room than the size fixed below.
    cb_sort->setMinimumContentsLength(10);
    cb_sort->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    auto* grid = new QGridLayout(group);
    grid->addWidget(rb_1, 0, 0);
    grid->addWidget(cb_sort, 0, 1);
    grid->addWidget(rb_2, 1, 0);
    grid->addWidget(rb_3, 2, 0);
    rb_1->setChecked(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(standard_button_row());
    setFixedSize(sizeHint());
}

std::optional<hns_save_result> Tf_hns_save::run(const hns_save_request& request) {
    return modal_call::run<Tf_hns_save>(request);
}

void Tf_hns_save::start(const hns_save_request& request) {
    // Renames the items the constructor added, so slot_names must hold ten entries.
    for (int i = 0; i < 10; ++i) cb_sort->setItemText(i, q(request.slot_names[static_cast<std::size_t>(i)]));
    cb_sort->setCurrentIndex(0);
    rb_1->setChecked(true);
}

hns_save_result Tf_hns_save::read() const {
    hns_save_result r;
    r.choice = rb_1->isChecked() ? hns_save_choice::builtin
                                 : (rb_2->isChecked() ? hns_save_choice::save_as : hns_save_choice::none);
    // Zero-based and filled for every choice; no selection (-1) becomes 0.
    r.slot = std::max(0, cb_sort->currentIndex());
    return r;
}

Tf_hns_save* f_hns_save() { return shared_instance<Tf_hns_save>(); }

/*
 * Counts which numbers turn up near the draws that match a number group and writes the result as
 * text. run hands the group to start, which stores it, loads the issue numbers into both range
 * combos and computes once; then the dialog runs modally. From there, a change in any of the four
 * combos or the sort box calls compute again, which reads all its input from the controls and the
 * stored group.
 */
#include "charts/ui/tf_gltj.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "charts/combo_number.h"
#include "platform/ui/named_widgets.h"
#include "platform/ui/qt_text.h"
#include "store/draw_tables.h"
#include "store/lottery_types.h"

namespace {

QComboBox* gltj_combo(const char* name, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return combo;
}

}  // namespace

Tf_gltj::Tf_gltj(QWidget* owner) : shared_dialog(owner) {
    setObjectName("f_gltj");
    setWindowTitle(QStringLiteral("关联统计"));
    resize(643, 327);
    cb_qsfrom = gltj_combo("cb_qsfrom", this);
    cb_qsto = gltj_combo("cb_qsto", this);
    cb_next = gltj_combo("cb_next", this);
    cb_from = gltj_combo("cb_from", this);
    add_numbers(cb_next, 1, 50);
    add_numbers(cb_from, 0, 50);
    // Both start at 1, which by the captions means a region of one period beginning with the first
    // one after the match.
    cb_next->setCurrentText("1");
    cb_from->setCurrentText("1");
    cb_sort = new QCheckBox(QStringLiteral("按次数排序"), this);
    cb_sort->setObjectName("cb_sort");
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    auto* back = new QPushButton(QStringLiteral("返回"), this);
    back->setObjectName("Button1");
    connect(back, &QPushButton::clicked, this, &Tf_gltj::reject);

    auto* range = new QHBoxLayout;
    range->addWidget(caption_label("分析范围：从", this));
    range->addWidget(cb_qsfrom);
    range->addWidget(caption_label("期至", this));
    range->addWidget(cb_qsto);
    range->addWidget(caption_label("期", this));
    range->addStretch(1);
    auto* near = new QHBoxLayout;
    near->addWidget(caption_label("统计关联邻近区域：", this));
    near->addWidget(cb_next);
    near->addWidget(caption_label("期  （从关联期后第", this));
    near->addWidget(cb_from);
    near->addWidget(caption_label("期计起，注：第0期代表关联期）", this));
    near->addStretch(1);
    auto* foot = new QHBoxLayout;
    foot->addWidget(cb_sort);
    foot->addStretch(1);
    foot->addWidget(back);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(range);
    layout->addLayout(near);
    layout->addWidget(Memo1, 1);
    layout->addLayout(foot);

    // Connected after the combos have their first values, so construction does not count before a
    // group has been stored.
    for (QComboBox* combo : {cb_qsfrom, cb_qsto, cb_next, cb_from})
        connect(combo, &QComboBox::currentTextChanged, this, [this] { compute(); });
    connect(cb_sort, &QCheckBox::toggled, this, [this] { compute(); });
}

Tf_gltj* f_gltj() { return shared_instance<Tf_gltj>(); }

void Tf_gltj::run(const association_group& group) {
    Tf_gltj* d = f_gltj();
    // Started before the modal loop, so the dialog opens with the memo already worked out for this
    // group.
    d->start(group);
    d->exec();
}

void Tf_gltj::start(const association_group& group) {
    // Stored first, because compute at the end of this method reads it.
    group_ = group;
    {
        // Clearing, filling and selecting change the combos' text several times; without the
        // blocks each change would count over a half-built range.
        const QSignalBlocker block_from(cb_qsfrom);
        const QSignalBlocker block_to(cb_qsto);
        cb_qsfrom->clear();
        cb_qsto->clear();
        QStringList issues;
        // The records of the working set are numbered from 1, so the last one is included; the
        // first field is the issue shown.
        for (int32_t r = 1; r <= work_set.record_count(); ++r) issues << QString::number(work_set.row(r).fields[0]);
        cb_qsfrom->addItems(issues);
        cb_qsto->addItems(issues);
        // An empty working set leaves both combos without a selection.
        cb_qsfrom->setCurrentIndex(issues.isEmpty() ? -1 : 0);
        cb_qsto->setCurrentIndex(static_cast<int>(issues.size()) - 1);
    }
    compute();
}

// Works out everything before it touches the memo, so each early return leaves the previous result
// standing.
void Tf_gltj::compute() {
    const auto to = whole_number_in(cb_qsto->currentText().toStdString());
    const auto from = whole_number_in(cb_qsfrom->currentText().toStdString());
    const auto next = whole_number_in(cb_next->currentText().toStdString());
    const auto first = whole_number_in(cb_from->currentText().toStdString());
    // All four boxes must hold whole numbers; a zero is a valid value here, as the tests ask
    // whether a number is present and not whether it is nonzero.
    if (!to || !from || !next || !first) return;
    const tcpstyle& type = lottery_types[cur_lottery_type];
    // The braces follow the order first issue, last issue, region length, starting period; the
    // last two are both small numbers and easily swapped.
    const auto counts =
        count_association(work_set, group_, work_main_count, main_min, main_max, {*from, *to, *next, *first});
    if (!counts) return;
    // The sort box changes how the lines are made from the counts, not the counts themselves.
    const auto lines =
        association_memo(group_, work_main_count, type.lotto_style == 1, main_min, *counts, cb_sort->isChecked());
    Memo1->clear();
    for (const std::string& line : lines) Memo1->appendPlainText(q(line));
}

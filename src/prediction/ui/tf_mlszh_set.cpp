/*
 * Edits a private copy of a scheme: the controls below the list describe one plan, and the buttons
 * write that description into the copy or rearrange its plans. After a change the list is brought
 * back in line with the copy, so a list row number is also the plan's index, and the handlers
 * depend on that. Adding and modifying gather indicator, value range and formula first and touch
 * the copy only when every check has passed. Both windows are shared instances, so whatever an
 * earlier use left in them has to be reset before the next one.
 */
#include "prediction/ui/tf_mlszh_set.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <chrono>

#include "platform/messages.h"
#include "platform/ui/named_widgets.h"
#include "platform/ui/qt_text.h"
#include "prediction/magic_kill_analysis.h"
#include "prediction/magic_kill_schemes.h"
#include "shell/dialog_requests.h"
#include "shell/ui/tf_zbchoose.h"
#include "store/formula_text.h"
#include "store/indicators/shape_codes.h"
#include "store/lottery_types.h"

namespace {

constexpr const char* magic_pick_one_text = "请先在上面列表中选中一个要修改的项目！";
// A notice, not a refusal: formula_usable shows it and still returns true, so the plan is stored.
constexpr const char* magic_range_differs_text =
    "号码或指标的取值范围与公式算法中所用公式的取值范围不一致（但仍可使用），该算法已经产生，用户在产生后可以自行修改"
    "。";
// The figure is fixed in the text while the check in b_addClick uses mlszh_max_plans, so the two
// have to be changed together.
constexpr const char* magic_plan_limit_text = "每个方案最多只能有100个项目！";

std::string magic_trimmed(const QLineEdit* e) { return e->text().trimmed().toStdString(); }

}  // namespace

// Asks for the two ends of a value range. The combo boxes get no items and serve as text fields,
// so they must be editable: on a box that is not, setCurrentText would only look for a matching
// item and show nothing.
magic_range_dialog::magic_range_dialog(QWidget* owner) : shared_dialog(owner) {
    setObjectName("f_selfsh_set");
    setWindowTitle(QStringLiteral("取值范围"));
    cb_qzfrom = new QComboBox(this);
    cb_qzfrom->setObjectName("cb_qzfrom");
    cb_qzfrom->setEditable(true);
    cb_qzto = new QComboBox(this);
    cb_qzto->setObjectName("cb_qzto");
    cb_qzto->setEditable(true);
    auto* row = new QHBoxLayout;
    row->addWidget(cb_qzfrom);
    row->addWidget(new QLabel(QStringLiteral("<=取值范围<="), this));
    row->addWidget(cb_qzto);
    QPushButton* ok_button = nullptr;
    // b_cancel is a member because offer_cancel switches it later, while the OK button is not
    // needed after the row is built.
    QHBoxLayout* const buttons = standard_button_row(ok_button, b_cancel);
    auto* all = new QVBoxLayout(this);
    all->addLayout(row);
    all->addLayout(buttons);
}

void magic_range_dialog::show_range(int32_t low, int32_t high) {
    cb_qzfrom->setCurrentText(QString::number(low));
    cb_qzto->setCurrentText(QString::number(high));
}

void magic_range_dialog::offer_cancel(bool on) { b_cancel->setEnabled(on); }

// toInt reports failure for an empty box, for text such as "3a" and for numbers too large for an
// int, and one bad box voids the pair. The order of the ends is not looked at here, so 9 and 2
// come back as they are; ask_range rejects them.
std::optional<std::pair<int32_t, int32_t>> magic_range_dialog::entered_range() const {
    bool ok_low = false;
    bool ok_high = false;
    const int from = cb_qzfrom->currentText().trimmed().toInt(&ok_low);
    const int to = cb_qzto->currentText().trimmed().toInt(&ok_high);
    if (!ok_low || !ok_high) return std::nullopt;
    return std::make_pair(from, to);
}

// The generator is seeded from the clock, so each new window draws other formulas; set_random_seed
// replaces the seed where a repeatable sequence is wanted.
Tf_mlszh_set::Tf_mlszh_set(QWidget* owner)
    : shared_dialog(owner),
      random_(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())) {
    setObjectName("f_mlszh_set");
    setWindowTitle(QStringLiteral("魔力定杀方案设置"));
    e_fa_name = new QLineEdit(this);
    e_fa_name->setObjectName("e_fa_name");
    lb_mlszh = new QListWidget(this);
    lb_mlszh->setObjectName("lb_mlszh");
    // Several rows may be selected for deleting; modifying and copying need exactly one, which
    // selected_row enforces.
    lb_mlszh->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lb_mlszh->setMinimumSize(760, 220);

    auto* gb_method = new QGroupBox(QStringLiteral("方式"), this);
    rb_mls = new QRadioButton(QStringLiteral("魔力算法"), gb_method);
    rb_mls->setObjectName("rb_mls");
    cb_mlszh_index = new QComboBox(gb_method);
    cb_mlszh_index->setObjectName("cb_mlszh_index");
    for (std::string_view n : predict_method_names) cb_mlszh_index->addItem(q(std::string(n)));
    rb_gss = new QRadioButton(QStringLiteral("公式算法"), gb_method);
    rb_gss->setObjectName("rb_gss");
    rb_gss->setChecked(true);
    gb_gss = new QGroupBox(gb_method);
    gb_gss->setObjectName("gb_gss");
    e_gs_caption = new QLineEdit(gb_gss);
    e_gs_caption->setObjectName("e_gs_caption");
    e_gs_code = new QLineEdit(gb_gss);
    e_gs_code->setObjectName("e_gs_code");
    e_gs_code->setMinimumWidth(360);
    auto* Button3 = named_button("辅助输入  ", "Button3", gb_gss);
    auto* gss = new QFormLayout(gb_gss);
    gss->addRow(QStringLiteral("公式名称"), e_gs_caption);
    gss->addRow(QStringLiteral("公式代码"), e_gs_code);
    gss->addRow(QString(), Button3);
    auto* method_layout = new QGridLayout(gb_method);
    method_layout->addWidget(rb_mls, 0, 0);
    method_layout->addWidget(cb_mlszh_index, 0, 1);
    method_layout->addWidget(rb_gss, 1, 0);
    method_layout->addWidget(gb_gss, 2, 0, 1, 3);
    method_layout->setColumnStretch(2, 1);
    auto* methods = new QButtonGroup(this);
    methods->addButton(rb_mls);
    methods->addButton(rb_gss);

    auto* gb_kind = new QGroupBox(QStringLiteral("类别"), this);
    rb_bdws = new QRadioButton(QStringLiteral("杀全码（即不定位杀）"), gb_kind);
    rb_bdws->setObjectName("rb_bdws");
    rb_bdws->setChecked(true);
    rb_zbsz = new QRadioButton(QStringLiteral("指标杀值"), gb_kind);
    rb_zbsz->setObjectName("rb_zbsz");
    rb_dd = new QRadioButton(QStringLiteral("定全码（即定胆）"), gb_kind);
    rb_dd->setObjectName("rb_dd");
    rb_zbdz = new QRadioButton(QStringLiteral("指标定值"), gb_kind);
    rb_zbdz->setObjectName("rb_zbdz");
    auto* kind_layout = new QVBoxLayout(gb_kind);
    for (QRadioButton* b : {rb_bdws, rb_zbsz, rb_dd, rb_zbdz}) kind_layout->addWidget(b);
    cb_show_ws = new QCheckBox(QStringLiteral("指定显示位数"), this);
    cb_show_ws->setObjectName("cb_show_ws");
    combo_show_ws = new QComboBox(this);
    combo_show_ws->setObjectName("combo_show_ws");
    add_numbers(combo_show_ws, 1, 9);
    // Matches the unticked cb_show_ws. From here on the toggled connection below keeps the two in
    // step.
    combo_show_ws->setEnabled(false);
    combo_justify = new QComboBox(this);
    combo_justify->setObjectName("combo_justify");
    combo_justify->addItems({QStringLiteral("相等"), QStringLiteral("包含")});
    // The box stays hidden with its first entry current, so fill_display stores 0 from it.
    combo_justify->setVisible(false);
    auto* digits = new QHBoxLayout;
    digits->addWidget(cb_show_ws);
    digits->addWidget(combo_show_ws);
    digits->addStretch();
    kind_layout->addLayout(digits);

    auto* b_add = named_button("添加", "b_add", this);
    auto* b_delete = named_button("删除", "b_delete", this);
    auto* b_modify = named_button("修改", "b_modify", this);
    auto* b_up = named_button("上移", "b_up", this);
    auto* b_down = named_button("下移", "b_down", this);
    auto* b_clear = named_button("清空", "b_clear", this);
    auto* b_copy = named_button("复制", "b_copy", this);
    auto* ops = new QHBoxLayout;
    for (QPushButton* b : {b_add, b_delete, b_modify, b_up, b_down, b_clear, b_copy}) ops->addWidget(b);
    ops->addStretch();

    auto* name_row = new QHBoxLayout;
    name_row->addWidget(new QLabel(QStringLiteral("方案名称"), this));
    name_row->addWidget(e_fa_name, 1);
    auto* middle = new QHBoxLayout;
    middle->addWidget(gb_method, 2);
    middle->addWidget(gb_kind, 1);
    // The name lives only in its edit while the window is open. It has to be copied before ok()
    // ends the dialog, because run takes the result from work_scheme_.
    QHBoxLayout* const buttons = standard_button_row(button_row_kind::ok_cancel, [this] {
        work_scheme_.str_fa_name = e_fa_name->text().toStdString();
        ok();
    });
    auto* all = new QVBoxLayout(this);
    all->addLayout(name_row);
    all->addWidget(lb_mlszh, 1);
    all->addLayout(middle);
    all->addLayout(ops);
    all->addLayout(buttons);

    connect(b_add, &QPushButton::clicked, this, &Tf_mlszh_set::b_addClick);
    connect(b_modify, &QPushButton::clicked, this, &Tf_mlszh_set::b_modifyClick);
    connect(b_delete, &QPushButton::clicked, this, &Tf_mlszh_set::b_deleteClick);
    connect(b_up, &QPushButton::clicked, this, &Tf_mlszh_set::b_upClick);
    connect(b_down, &QPushButton::clicked, this, &Tf_mlszh_set::b_downClick);
    connect(b_clear, &QPushButton::clicked, this, &Tf_mlszh_set::b_clearClick);
    connect(b_copy, &QPushButton::clicked, this, &Tf_mlszh_set::b_copyClick);
    connect(Button3, &QPushButton::clicked, this, &Tf_mlszh_set::Button3Click);
    // itemClicked comes from the mouse only. The setCurrentRow calls after a move therefore do not
    // reload the plan controls and overwrite what the user has typed there.
    connect(lb_mlszh, &QListWidget::itemClicked, this, &Tf_mlszh_set::lb_mlszhClick);
    connect(rb_gss, &QRadioButton::toggled, this, &Tf_mlszh_set::method_changed);
    connect(cb_show_ws, &QCheckBox::toggled, combo_show_ws, &QComboBox::setEnabled);
}

// The window is reused between calls, so start must run before exec or the previous scheme would
// show. On cancel the edits stay behind in the window's copy, and the next start overwrites them.
std::optional<tmlszh_fa> Tf_mlszh_set::run(const tmlszh_fa& scheme) {
    Tf_mlszh_set* d = shared_instance<Tf_mlszh_set>();
    d->start(scheme);
    if (d->exec() != modal_result_ok) return std::nullopt;
    return d->read();
}

// Clears the formula fields because they may still hold text from the last use. The method, the
// category and the digit settings are left as the user last had them.
void Tf_mlszh_set::start(const tmlszh_fa& scheme) {
    work_scheme_ = scheme;
    e_fa_name->setText(q(scheme.str_fa_name));
    e_gs_code->clear();
    e_gs_caption->clear();
    refresh_list();
}

tmlszh_fa Tf_mlszh_set::read() const { return work_scheme_; }

// The formula fields are shown only for the formula method. It runs on each toggle of rb_gss and
// once more from lb_mlszhClick.
void Tf_mlszh_set::method_changed() { gb_gss->setVisible(rb_gss->isChecked()); }

// The numbers follow the order of the kinds array in lb_mlszhClick, which turns them back into a
// radio button, so the two must agree. 1 and 3 are the categories that work on an indicator; 0 is
// the result when none of the other three is ticked.
uint8_t Tf_mlszh_set::category() const {
    if (rb_zbsz->isChecked()) return 1;
    if (rb_dd->isChecked()) return 2;
    if (rb_zbdz->isChecked()) return 3;
    return 0;
}

// Returns -1 both for no selection and for several rows, so a caller cannot act on an arbitrary
// one of them.
int Tf_mlszh_set::selected_row() const {
    const QList<QListWidgetItem*> selected = lb_mlszh->selectedItems();
    return selected.size() == 1 ? lb_mlszh->row(selected.front()) : -1;
}

// Rebuilds all lines from the first i_count plans; entries of data beyond that count are ignored.
// Clearing drops the selection and the current row, so a caller that wants to keep them has to set
// them again.
void Tf_mlszh_set::refresh_list() {
    lb_mlszh->clear();
    for (int32_t j = 0; j < work_scheme_.i_count; ++j)
        lb_mlszh->addItem(q(magic_kill_plan_line(work_scheme_.data[static_cast<std::size_t>(j)])));
}

// Returns nothing both for a cancel and for bad input, but shows a message only for bad input.
// Without may_cancel, closing the dialog by another way than OK does not count as a cancel: the
// values in the boxes are then checked and used.
std::optional<std::pair<int32_t, int32_t>> Tf_mlszh_set::ask_range(int32_t low, int32_t high, bool may_cancel) {
    auto* d = shared_instance<magic_range_dialog>();
    d->show_range(low, high);
    d->offer_cancel(may_cancel);
    const int result = d->exec();
    // The dialog is shared, so a disabled 取消 would otherwise carry over to its next use.
    d->offer_cancel(true);
    if (result != modal_result_ok && may_cancel) return std::nullopt;
    const std::optional<std::pair<int32_t, int32_t>> entered = d->entered_range();
    // Equal ends are accepted, so 4 to 4 is a range of one value, while 5 to 3 and anything below
    // 0 or above magic_kill_max_flagged is refused.
    if (!entered || entered->first > entered->second || entered->first < 0 ||
        entered->second > magic_kill_max_flagged) {
        show_message("取值范围有误！");
        return std::nullopt;
    }
    return entered;
}

// Two results block the formula: the interpreter failing and the formula not compiling. A formula
// with another range passes after a notice. The final return is reached only by a value outside
// the listed ones.
bool Tf_mlszh_set::formula_usable(const std::string& formula, int32_t low, int32_t high) {
    switch (check_magic_formula(formula, low, high)) {
    case magic_formula_check::interpreter_failed: show_message("简易公式有误！"); return false;
    case magic_formula_check::not_compiled: show_message("公式算法中的公式有误！"); return false;
    case magic_formula_check::other_range: show_message(magic_range_differs_text); return true;
    case magic_formula_check::fits: return true;
    }
    return true;
}

// Writes the settings that adding and modifying share. b_show_ws is written only when the tick is
// on, so a modified plan keeps its earlier digit count while bln_show_ws is off.
void Tf_mlszh_set::fill_display(tmlszh_fa_data& plan) const {
    plan.b_kind = category();
    // currentIndex is -1 when nothing is current, and the cast to an unsigned byte would turn that
    // into 255.
    plan.b_justify = static_cast<uint8_t>(std::max(0, combo_justify->currentIndex()));
    plan.bln_show_ws = cb_show_ws->isChecked();
    if (plan.bln_show_ws) plan.b_show_ws = static_cast<uint8_t>(combo_show_ws->currentText().toInt());
}

// Adds a plan built from the controls. Each return before append_magic_plan leaves the scheme
// untouched. The limit is checked first so that the user does not go through the indicator and
// range dialogs for a plan that cannot be stored.
void Tf_mlszh_set::b_addClick() {
    if (work_scheme_.i_count >= mlszh_max_plans) {
        show_message(magic_plan_limit_text);
        return;
    }
    // The two 全码 categories use the main number range and the name 全码. The indicator categories
    // replace name, code and both ends below.
    int32_t low = main_min;
    int32_t high = main_max;
    std::string code;
    std::string name = "全码";
    if (rb_zbsz->isChecked() || rb_zbdz->isChecked()) {
        indicator_pick_request pick{.choose_mode = 1};
        if (work_extra_count > 0)
            pick.caption = "指标选择(请选择只与" + lottery_types[cur_lottery_type].main_label + "相关的指标)";
        const std::optional<indicator_pick_result> picked = Tf_zbchoose::run(pick);
        if (!picked) return;
        code = strip_spaces(picked->code);
        name = QString::fromStdString(picked->name).trimmed().toStdString();
        const auto range = magic_indicator_range(code);
        if (!range) {
            show_message("指标有误！");
            return;
        }
        // The indicator's own range is only the starting value; the user may narrow or widen it
        // within the limits of ask_range.
        const auto chosen = ask_range(range->first, range->second, true);
        if (!chosen) return;
        low = chosen->first;
        high = chosen->second;
    }
    std::string formula;
    // Adding ignores anything typed in e_gs_code and draws a formula for the chosen range. To use
    // an own formula the user modifies the plan afterwards, as the message says.
    if (rb_gss->isChecked()) {
        show_message("系统将随机产生公式算法中的公式代码，用户如需自己写公式可在产生之后进行修改。");
        formula = random_plan_formula_for_range(random_, low, high);
        if (!formula_usable(formula, low, high)) return;
    }
    tmlszh_fa_data plan;
    plan.str_caption = name;
    plan.str_zb = code;
    plan.i_zb_min = low;
    plan.i_zb_max = high;
    // 0 marks the magic algorithm and 1 the formula method. lb_mlszhClick reads it the same way,
    // and for 0 the formula stored on the next line is empty.
    plan.b_method = rb_mls->isChecked() ? 0 : 1;
    plan.str_gs = formula;
    plan.i_mlszh_index = std::max(0, cb_mlszh_index->currentIndex());
    plan.bln_check = true;
    fill_display(plan);
    append_magic_plan(work_scheme_, plan);
    e_gs_code->clear();
    e_gs_caption->clear();
    refresh_list();
}

// Works on a copy of the selected plan and writes it back at the end, so a refused range or
// formula leaves the stored plan as it was. Caption, indicator code and tick are not changed here.
void Tf_mlszh_set::b_modifyClick() {
    const int row = selected_row();
    if (row < 0 || row >= work_scheme_.i_count) {
        show_message(magic_pick_one_text);
        return;
    }
    tmlszh_fa_data plan = work_scheme_.data[static_cast<std::size_t>(row)];
    int32_t low = main_min;
    int32_t high = main_max;
    if (rb_zbsz->isChecked() || rb_zbdz->isChecked()) {
        // The indicator is not picked again: its range comes from the code already stored in the
        // plan.
        const auto range = magic_indicator_range(plan.str_zb);
        if (!range) {
            show_message("指标有误！");
            return;
        }
        // The dialog opens without a usable 取消 here, yet an invalid range still ends the change,
        // since ask_range then returns nothing.
        const auto chosen = ask_range(range->first, range->second, false);
        if (!chosen) return;
        low = chosen->first;
        high = chosen->second;
    }
    if (rb_mls->isChecked()) {
        // Only index and method are switched. The plan keeps its old formula text, which is not
        // shown while the method is 0.
        plan.i_mlszh_index = std::max(0, cb_mlszh_index->currentIndex());
        plan.b_method = 0;
    } else {
        e_gs_code->setText(e_gs_code->text().trimmed());
        e_gs_caption->setText(e_gs_caption->text().trimmed());
        if (e_gs_code->text().isEmpty()) {
            show_message("你尚未输入公式算法中的公式代码，现在由系统随机产生！");
            // The drawn formula goes into the edit, so the code below reads typed and drawn
            // formulas alike. If the check refuses it, the text stays in the field for the user to
            // correct.
            e_gs_code->setText(q(random_plan_formula_for_range(random_, low, high)));
        }
        const std::string formula = magic_trimmed(e_gs_code);
        if (!formula_usable(formula, low, high)) return;
        plan.b_method = 1;
        plan.str_gs = formula;
        plan.str_gs_caption = magic_trimmed(e_gs_caption);
    }
    plan.i_zb_min = low;
    plan.i_zb_max = high;
    fill_display(plan);
    work_scheme_.data[static_cast<std::size_t>(row)] = plan;
    e_gs_code->clear();
    e_gs_caption->clear();
    refresh_list();
}

// All row numbers are collected before anything is removed, because each removal would shift the
// plans behind it. With no selection the vector is empty.
void Tf_mlszh_set::b_deleteClick() {
    std::vector<int32_t> rows;
    for (QListWidgetItem* item : lb_mlszh->selectedItems()) rows.push_back(lb_mlszh->row(item));
    remove_magic_plans(work_scheme_, rows);
    refresh_list();
}

// Moves the current row, not the selection. A negative result means nothing moved, and the list is
// then left alone; otherwise the rebuild has lost the current row, so it is set to the new
// position, which lets the user press the button repeatedly.
void Tf_mlszh_set::b_upClick() {
    const int32_t to = move_magic_plan(work_scheme_, lb_mlszh->currentRow(), -1);
    if (to < 0) return;
    refresh_list();
    lb_mlszh->setCurrentRow(to);
    lb_mlszh->setFocus();
}

void Tf_mlszh_set::b_downClick() {
    const int32_t to = move_magic_plan(work_scheme_, lb_mlszh->currentRow(), +1);
    if (to < 0) return;
    refresh_list();
    lb_mlszh->setCurrentRow(to);
    lb_mlszh->setFocus();
}

// Only the count is reset. The old entries stay in data but are no longer read, since the handlers
// check rows against i_count.
void Tf_mlszh_set::b_clearClick() {
    work_scheme_.i_count = 0;
    refresh_list();
}

void Tf_mlszh_set::b_copyClick() {
    const int row = selected_row();
    if (row < 0 || row >= work_scheme_.i_count) {
        show_message(magic_pick_one_text);
        return;
    }
    if (!append_magic_plan(work_scheme_, work_scheme_.data[static_cast<std::size_t>(row)])) {
        show_message(magic_plan_limit_text);
        return;
    }
    // The copy goes to the end of the plans, so one line added at the end keeps rows and indexes
    // equal. Unlike a rebuild this also keeps the user's selection.
    lb_mlszh->addItem(lb_mlszh->item(row)->text());
}

// Loads the clicked plan into the controls, the reverse of what b_modifyClick stores. For a magic
// algorithm plan the formula fields are not written and keep their text.
void Tf_mlszh_set::lb_mlszhClick() {
    const int row = lb_mlszh->currentRow();
    if (row < 0 || row >= work_scheme_.i_count) return;
    const tmlszh_fa_data& p = work_scheme_.data[static_cast<std::size_t>(row)];
    QRadioButton* kinds[] = {rb_bdws, rb_zbsz, rb_dd, rb_zbdz};
    // A stored kind above 3 is treated as 3, so the array is not read past its end.
    kinds[std::min<int>(p.b_kind, 3)]->setChecked(true);
    if (p.b_method == 0) {
        rb_mls->setChecked(true);
        cb_mlszh_index->setCurrentIndex(std::clamp(p.i_mlszh_index, 0, 3));
    } else {
        rb_gss->setChecked(true);
        e_gs_caption->setText(q(p.str_gs_caption));
        e_gs_code->setText(q(p.str_gs));
    }
    // toggled is not emitted when the method was already the right one, so the visibility is set
    // here in either case.
    method_changed();
    cb_show_ws->setChecked(p.bln_show_ws);
    if (p.bln_show_ws) combo_show_ws->setCurrentText(QString::number(p.b_show_ws));
    combo_show_ws->setEnabled(p.bln_show_ws);
}

// A dismissed input dialog leaves the formula field as it was. Accepted text is only placed in the
// field; it is checked when the plan is modified.
void Tf_mlszh_set::Button3Click() {
    if (const auto typed = ask(formula_input_request{})) e_gs_code->setText(q(typed->formula));
}

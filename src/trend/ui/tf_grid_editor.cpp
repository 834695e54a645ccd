/*
 * Edits one chart of grid_admin as a list of columns in a modal dialog. start copies the chart
 * into chart_buffer_, the commands work on that copy, and confirm writes it back, so cancelling
 * drops the edits. Row i of the column list stands for chart_buffer_.items[i]; a command that
 * adds, removes or moves a column must change both. The indicator code has no field of its own: it
 * is carried in current_code_, set by the tree, a clicked column, the picker or the wrapper. The
 * option boxes restrict each other through kind_clicked and the ticked handlers.
 */
#include "trend/ui/tf_grid_editor.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/app_dir.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/ui/named_widgets.h"
#include "platform/ui/qt_text.h"
#include "shell/memo_lines.h"
#include "shell/text_numbers.h"
#include "shell/ui/indicator_tree.h"
#include "shell/ui/tf_zbchoose.h"
#include "stats/stats_formula_text.h"
#include "stats/stats_ranges.h"
#include "store/draw_tables.h"
#include "store/formula_text.h"
#include "store/paint/grid_admin.h"
#include "trend/ui/tf_regularzbzhset.h"
#include "trend/ui/vertical_chart_dialogs.h"
#include "trend/vertical_chart_data.h"
#include "trend/vertical_chart_system.h"

namespace {

constexpr const char* instruction_missing = "分布图或列表指令处不能为空!";
// The 61 is only text here. load_sub_chart_clicked tests against the size of the items array, so a
// change of that size needs this message changed as well.
constexpr const char* chart_full = "一个图表最多61列，不能再添加";
constexpr const char* sub_chart_filter = "子图配置文件(*.ini)|*.ini";

// The smallest and largest value of a code over the whole working set; false when it does not
// compile (or there are no draws).
bool code_range(const std::string& code, int32_t& low, int32_t& high) {
    // The start values count as an empty range until a draw narrows them, which is why low <= high
    // serves as the success test. After false the two numbers are no usable range and callers must
    // not show them.
    low = range_start_min;
    high = range_start_max;
    formula_text_range_min_max(code, 1, active_work_set().record_count(), low, high);
    return low <= high;
}

}  // namespace

Tf_grid_editor::Tf_grid_editor(QWidget* parent) : shared_dialog(parent) {
    setObjectName("f_grid_editor");
    setWindowTitle("走势图编辑器");
    build();
}

void Tf_grid_editor::build() {
    auto* main = new QHBoxLayout(this);
    main->addLayout(make_chart_panel(), 2);
    main->addWidget(make_column_box(), 3);
    main->addLayout(make_list_panel(), 2);
    resize(960, 600);
}

// Left: name, class and the indicator tree.
QGridLayout* Tf_grid_editor::make_chart_panel() {
    auto* left = new QGridLayout;
    left->addWidget(new QLabel("图表名称", this), 0, 0);
    e_grid_mm_ = named(new QLineEdit(this), "e_grid_mm");
    left->addWidget(e_grid_mm_, 0, 1);
    left->addWidget(new QLabel("图表分类", this), 1, 0);
    cb_grid_class_ = named(new QComboBox(this), "cb_grid_class");
    left->addWidget(cb_grid_class_, 1, 1);
    left->addWidget(new QLabel("指标", this), 2, 0, 1, 2);
    tv_zb_ = named(new QTreeWidget(this), "tv_zb");
    tv_zb_->setHeaderHidden(true);
    tv_zb_->setMinimumWidth(200);
    left->addWidget(tv_zb_, 3, 0, 1, 2);
    left->setRowStretch(3, 1);
    // itemClicked comes from the user's clicks only, so start calls select_indicator itself to
    // fill the fields for the first time.
    connect(tv_zb_, &QTreeWidget::itemClicked, this, &Tf_grid_editor::select_indicator);
    return left;
}

// Middle: the column's options.
QGroupBox* Tf_grid_editor::make_column_box() {
    auto* group = new QGroupBox(this);
    group->setObjectName("gb_column");
    auto* g = new QGridLayout(group);
    const char* kind_names[] = {"rb_grid_sjd", "rb_grid_zsd", "rb_grid_fbd", "rb_grid_lb", "rb_grid_fzd", "rb_grid_kn"};
    const char* kind_texts[] = {"数据单列", "走势图", "分布图", "列表", "分组图", "空列"};
    // Place i of the button grid shows button kind_order[i], three to a row: 走势图 (button 1) comes
    // first and 数据单列 (button 0) second. The button id, not the place, is the column kind that
    // kind() returns, so reordering the buttons must be done here and not in the name arrays.
    const int kind_order[] = {1, 0, 2, 3, 4, 5};
    auto* kinds = new QButtonGroup(this);
    kinds_.resize(6);
    for (int k = 0; k < 6; ++k) {
        kinds_[static_cast<std::size_t>(k)] = new QRadioButton(kind_texts[k], group);
        kinds_[static_cast<std::size_t>(k)]->setObjectName(kind_names[k]);
        kinds->addButton(kinds_[static_cast<std::size_t>(k)], k);
    }
    for (int i = 0; i < 6; ++i) g->addWidget(kinds_[static_cast<std::size_t>(kind_order[i])], i / 3, i % 3);
    kinds_[1]->setChecked(true);

    cb_tz_style_ = check_box("特征类型", "cb_tz_style", group);
    combo_tz_style_ = named(new QComboBox(group), "combo_tz_style");
    for (const std::string& n : attribute_style_names()) combo_tz_style_->addItem(q(n));
    g->addWidget(cb_tz_style_, 2, 0);
    g->addWidget(combo_tz_style_, 2, 1, 1, 2);

    cb_wz_replace_ = check_box("用文字替换数值", "cb_wz_replace", group);
    e_wz_replace_ = named(new QLineEdit(group), "e_wz_replace");
    b_wz_replace_ = named(new QPushButton("编辑", group), "b_wz_replace");
    g->addWidget(cb_wz_replace_, 3, 0);
    g->addWidget(e_wz_replace_, 3, 1);
    g->addWidget(b_wz_replace_, 3, 2);

    cb_szws_ = check_box("数值指定位数", "cb_szws", group);
    // The box has to be editable: kind_clicked puts 15 into it, and setCurrentText on a
    // non-editable combo box ignores a text that is not in its list.
    combo_szws_ = editable_number_combo(group, "combo_szws", 0, 9, QStringLiteral("0"));
    g->addWidget(cb_szws_, 4, 0);
    g->addWidget(combo_szws_, 4, 1);

    cb_showcyli_ = check_box("显示遗漏柱", "cb_showcyli", group);
    cb_vari_bgcolor_ = check_box("不同文字使用不同背景色", "cb_vari_bgcolor", group);
    g->addWidget(cb_showcyli_, 5, 0);
    g->addWidget(cb_vari_bgcolor_, 5, 1, 1, 2);

    g->addWidget(new QLabel("分布图或列表指令", group), 6, 0);
    e_fbd_param_ = named(new QLineEdit(group), "e_fbd_param");
    g->addWidget(e_fbd_param_, 6, 1, 1, 2);

    auto* range = new QHBoxLayout;
    me_zbqzfrom_ = named(new QLineEdit(group), "me_zbqzfrom");
    me_zbqzto_ = named(new QLineEdit(group), "me_zbqzto");
    // Eight characters keep the number inside int32_t: the largest entry is 99999999.
    for (QLineEdit* e : {me_zbqzfrom_, me_zbqzto_}) e->setMaxLength(8);
    range->addWidget(me_zbqzfrom_);
    range->addWidget(new QLabel("<=取值范围<=", group));
    range->addWidget(me_zbqzto_);
    g->addLayout(range, 7, 0, 1, 3);

    g->addWidget(new QLabel("标    题", group), 8, 0);
    e_zb_mm_ = named(new QLineEdit(group), "e_zb_mm");
    g->addWidget(e_zb_mm_, 8, 1, 1, 2);
    g->addWidget(new QLabel("解释：", group), 9, 0);
    m_zb_note_ = named(new QPlainTextEdit(group), "m_zb_note");
    g->addWidget(m_zb_note_, 10, 0, 1, 3);
    auto* extra = new QHBoxLayout;
    b_zbjg_ = named(new QPushButton("指标加工", group), "b_zbjg");
    b_nxzb_ = named(new QPushButton("另选指标", group), "b_nxzb");
    extra->addWidget(b_zbjg_);
    extra->addWidget(b_nxzb_);
    g->addLayout(extra, 11, 0, 1, 3);
    // idClicked and clicked are emitted for the user's clicks, not for setChecked. Code that
    // changes a button or box must therefore call the matching handler afterwards, as set_kind
    // does.
    connect(kinds, &QButtonGroup::idClicked, this, &Tf_grid_editor::kind_clicked);
    connect(cb_tz_style_, &QCheckBox::clicked, this, &Tf_grid_editor::attribute_ticked);
    connect(cb_wz_replace_, &QCheckBox::clicked, this, &Tf_grid_editor::replacement_ticked);
    connect(cb_vari_bgcolor_, &QCheckBox::clicked, this, &Tf_grid_editor::replacement_ticked);
    connect(cb_szws_, &QCheckBox::clicked, this, &Tf_grid_editor::digits_ticked);
    connect(b_zbjg_, &QPushButton::clicked, this, &Tf_grid_editor::wrap_indicator_clicked);
    connect(b_nxzb_, &QPushButton::clicked, this, &Tf_grid_editor::pick_indicator_clicked);
    connect(b_wz_replace_, &QPushButton::clicked, this, &Tf_grid_editor::replacement_clicked);
    return group;
}

// Right: the column list and the commands.
QGridLayout* Tf_grid_editor::make_list_panel() {
    auto* right = new QGridLayout;
    right->addWidget(new QLabel("走势图栏目列表", this), 0, 0, 1, 2);
    lb_grid_ = named(new QListWidget(this), "lb_grid");
    lb_grid_->setMinimumWidth(220);
    right->addWidget(lb_grid_, 1, 0, 1, 2);
    right->setRowStretch(1, 1);
    struct button_def {
        const char* name;
        const char* text;
        void (Tf_grid_editor::*fn)();
    };
    // A new command needs only a row here; the loop below places the buttons two to a row from
    // grid row 3. The nine entries end at row 7 with one button, so r is still 7 and 确定 and 取消
    // land on row 8.
    const button_def defs[] = {
        {"b_add", "添加", &Tf_grid_editor::add_clicked},
        {"b_delete", "删除", &Tf_grid_editor::delete_clicked},
        {"b_clear", "清空", &Tf_grid_editor::clear_clicked},
        {"b_modify", "修改确认", &Tf_grid_editor::modify_clicked},
        {"b_pl_add", "批量添加", &Tf_grid_editor::batch_add_clicked},
        {"b_refresh_qz", "刷新取值", &Tf_grid_editor::refresh_ranges_clicked},
        {"b_pl_tz", "批量特征", &Tf_grid_editor::batch_features_clicked},
        {"b_savezt", "保存子图", &Tf_grid_editor::save_sub_chart_clicked},
        {"b_loadzt", "载入子图", &Tf_grid_editor::load_sub_chart_clicked},
    };
    auto* up = named(new QPushButton("上移", this), "b_up");
    auto* down = named(new QPushButton("下移", this), "b_down");
    right->addWidget(up, 2, 0);
    right->addWidget(down, 2, 1);
    int r = 3;
    int c = 0;
    for (const button_def& d : defs) {
        auto* b = new QPushButton(d.text, this);
        b->setObjectName(d.name);
        connect(b, &QPushButton::clicked, this, d.fn);
        right->addWidget(b, r, c);
        if (++c == 2) {
            c = 0;
            ++r;
        }
    }
    auto* ok = named(new QPushButton("确定", this), "b_ok");
    auto* cancel = named(new QPushButton("取消", this), "b_cancel");
    right->addWidget(ok, r + 1, 0);
    right->addWidget(cancel, r + 1, 1);
    connect(lb_grid_, &QListWidget::itemClicked, this, &Tf_grid_editor::show_column);
    connect(up, &QPushButton::clicked, this, [this] { move_clicked(-1); });
    connect(down, &QPushButton::clicked, this, [this] { move_clicked(+1); });
    connect(ok, &QPushButton::clicked, this, &Tf_grid_editor::confirm);
    connect(cancel, &QPushButton::clicked, this, &Tf_grid_editor::reject);
    return right;
}

// Mode 0 starts a new chart under a default name in the given class; any other mode loads the
// name, class and columns of the chart at chart_index. In both modes chart_index must be a valid
// place in tgridsetting, since confirm stores there.
void Tf_grid_editor::start(int edit_mode, int chart_index, int class_index) {
    edit_mode_ = edit_mode;
    chart_index_ = chart_index;
    const tgrid_item& chart = grid_admin.tgridsetting.items[static_cast<std::size_t>(chart_index)];
    cb_grid_class_->clear();
    for (int32_t k = 0; k < grid_admin.tgrid_class.count; ++k)
        cb_grid_class_->addItem(q(grid_admin.tgrid_class.names[static_cast<std::size_t>(k)]));
    cb_grid_class_->setCurrentIndex(cb_grid_class_->count() - 1);
    // The tree's nodes hold indexes into sets_, so the sets and the tree must be renewed together
    // and from the same list.
    sets_ = picker_sets(program_indicator_sets(), 0);
    fill_indicator_tree(tv_zb_, sets_);
    // The options are reset before the indicator is chosen, because select_indicator goes on to
    // fill the title, range and code.
    set_kind(column_trend);
    cb_tz_style_->setChecked(false);
    attribute_ticked();
    combo_tz_style_->setCurrentIndex(0);
    select_indicator();
    lb_grid_->clear();
    if (edit_mode == 0) {
        cb_grid_class_->setCurrentIndex(class_index);
        e_grid_mm_->setText("自定义图表");
    } else {
        e_grid_mm_->setText(q(chart.str_grid_mm));
        cb_grid_class_->setCurrentIndex(chart.class_index);
        for (int32_t i = 0; i < chart.item_count; ++i) add_list_line(chart.items[static_cast<std::size_t>(i)]);
    }
    // A copy by value: from here on the commands leave the stored chart alone until confirm.
    chart_buffer_ = chart;
}

void Tf_grid_editor::add_list_line(const titem_data_info& c) { lb_grid_->addItem(q(column_list_line(c))); }

int Tf_grid_editor::kind() const {
    // The position in kinds_ equals the button id and the column kind.
    for (int k = 0; k < 6; ++k)
        if (kinds_[static_cast<std::size_t>(k)]->isChecked()) return k;
    return column_trend;
}

// Checks the button and then runs its handler, which setChecked alone would not do. As the handler
// clears the instruction field and may reset other options, callers set those fields after this
// call.
void Tf_grid_editor::set_kind(int k) {
    kinds_[static_cast<std::size_t>(k)]->setChecked(true);
    kind_clicked(k);
}

bool Tf_grid_editor::needs_instruction() const {
    const int k = kind();
    return k == column_distribution || k == column_list || k == column_groups;
}

// Allows the options that fit the kind. The order matters: the boxes are enabled or unticked
// first, then the dependent handlers bring their fields into line, and the spacer's presets come
// last.
void Tf_grid_editor::kind_clicked(int k) {
    auto untick = [](QCheckBox* b) {
        b->setChecked(false);
        b->setEnabled(false);
    };
    const bool trend_or_single = k == column_trend || k == column_single;
    cb_tz_style_->setEnabled(trend_or_single);
    if (!trend_or_single) cb_tz_style_->setChecked(false);
    cb_szws_->setEnabled(k != column_spacer && k != column_list);
    if (k == column_list) cb_szws_->setChecked(false);
    cb_wz_replace_->setEnabled(k != column_spacer && k != column_list);
    if (k == column_list) cb_wz_replace_->setChecked(false);
    // Cleared on every call, even when the kind stays the same; show_column puts the column's own
    // text back afterwards.
    e_fbd_param_->clear();
    e_fbd_param_->setEnabled(k == column_distribution || k == column_list || k == column_groups);
    cb_showcyli_->setEnabled(k == column_trend || k == column_distribution || k == column_groups);
    if (k == column_single || k == column_list) untick(cb_showcyli_);
    // For a spacer only the upper end of the range can be edited, with the lower end fixed at the
    // 0 set below.
    me_zbqzfrom_->setEnabled(k != column_list && k != column_spacer);
    me_zbqzto_->setEnabled(k != column_list);
    b_zbjg_->setEnabled(trend_or_single);
    b_nxzb_->setEnabled(trend_or_single);
    // attribute_ticked must not run for the other kinds: with the box unticked it enables the
    // replacement and digits boxes, which a list column has to keep disabled.
    if (cb_tz_style_->isEnabled())
        attribute_ticked();
    else
        combo_tz_style_->setEnabled(false);
    // For the same reason replacement_ticked is skipped when its box is disabled: its off branch
    // enables the digits box.
    if (cb_wz_replace_->isEnabled())
        replacement_ticked();
    else {
        e_wz_replace_->setEnabled(false);
        b_wz_replace_->setEnabled(false);
        untick(cb_vari_bgcolor_);
    }
    digits_ticked();
    // This must follow digits_ticked, which would set the digits text back to 0 while its box is
    // unticked.
    if (k == column_spacer) {
        cb_szws_->setEnabled(false);
        combo_szws_->setCurrentText("15");
        me_zbqzfrom_->setText("0");
        me_zbqzto_->setText("20");
        e_zb_mm_->setText("空列");
    }
}

// An attribute excludes both replacement text and fixed digits, so ticking it clears those two.
void Tf_grid_editor::attribute_ticked() {
    if (!cb_tz_style_->isChecked()) {
        combo_tz_style_->setEnabled(false);
        cb_wz_replace_->setEnabled(true);
        cb_szws_->setEnabled(true);
        return;
    }
    combo_tz_style_->setEnabled(true);
    cb_wz_replace_->setChecked(false);
    // With the box just unticked this call enables the digits box again, so the line that disables
    // it has to stay at the end.
    replacement_ticked();
    e_wz_replace_->clear();
    cb_szws_->setChecked(false);
    digits_ticked();
    cb_szws_->setEnabled(false);
}

// Also runs when the background box is clicked. Replacement text and fixed digits exclude each
// other, and different backgrounds are allowed only with replacement text. Unticking leaves the
// typed text in the field, but options() then returns an empty replacement.
void Tf_grid_editor::replacement_ticked() {
    const bool on = cb_wz_replace_->isChecked();
    e_wz_replace_->setEnabled(on);
    b_wz_replace_->setEnabled(on);
    cb_vari_bgcolor_->setEnabled(on);
    if (!on) {
        cb_szws_->setEnabled(true);
        cb_vari_bgcolor_->setChecked(false);
        return;
    }
    cb_szws_->setChecked(false);
    cb_szws_->setEnabled(false);
    digits_ticked();
}

void Tf_grid_editor::digits_ticked() {
    combo_szws_->setEnabled(cb_szws_->isChecked());
    if (!cb_szws_->isChecked()) combo_szws_->setCurrentText("0");
}

// When the code gives no range, both fields keep their previous numbers and no message appears.
void Tf_grid_editor::set_range_from_code(const std::string& code) {
    int32_t low = 0, high = 0;
    if (!code_range(code, low, high)) return;
    me_zbqzfrom_->setText(QString::number(low));
    me_zbqzto_->setText(QString::number(high));
}

void Tf_grid_editor::select_indicator() {
    // With nothing selected, the first child of the first top-level node is taken. If that node
    // has no children, the second top-level node is used, or the only one: with one node the index
    // is min(1, 0) = 0.
    if (tv_zb_->currentItem() == nullptr && tv_zb_->topLevelItemCount() > 0) {
        QTreeWidgetItem* first = tv_zb_->topLevelItem(0);
        tv_zb_->setCurrentItem(first->childCount() > 0
                                   ? first->child(0)
                                   : tv_zb_->topLevelItem(std::min(1, tv_zb_->topLevelItemCount() - 1)));
    }
    const auto node = indicator_tree_node_of(tv_zb_->currentItem());
    // A node without a pair is no indicator, for example a set's heading; clicking it changes
    // nothing.
    if (!node || !node->pair) return;
    const picker_indicator& p = sets_[node->set].pairs[*node->pair];
    e_zb_mm_->setText(tv_zb_->currentItem()->text(0));
    int32_t low = 0, high = 0;
    if (!code_range(p.code, low, high)) {
        show_message("指标有误");
        return;
    }
    me_zbqzfrom_->setText(QString::number(low));
    me_zbqzto_->setText(QString::number(high));
    // A newly chosen indicator starts without replacement text and digits, as those belonged to
    // the previous one.
    cb_wz_replace_->setChecked(false);
    replacement_ticked();
    cb_szws_->setChecked(false);
    digits_ticked();
    e_wz_replace_->clear();
    current_code_ = p.code;
    m_zb_note_->clear();
}

column_options Tf_grid_editor::options() const {
    column_options o;
    o.kind = static_cast<uint8_t>(kind());
    // 0 means no attribute, so the combo index is stored plus one: the first entry gives 1, and so
    // does an empty selection (-1 raised to 0). show_column subtracts the one again.
    o.attribute =
        cb_tz_style_->isChecked() ? static_cast<uint8_t>(std::max(combo_tz_style_->currentIndex(), 0) + 1) : 0;
    // The text can be typed freely: 300 becomes 255, and a text that is no number becomes 0.
    o.digits = cb_szws_->isChecked() ? static_cast<uint8_t>(std::clamp(combo_szws_->currentText().toInt(), 0, 255)) : 0;
    o.omission_bars = cb_showcyli_->isChecked();
    o.different_backgrounds = cb_vari_bgcolor_->isChecked();
    o.replacement = cb_wz_replace_->isChecked() ? trimmed(text_of(e_wz_replace_)) : std::string();
    o.instruction = trimmed(text_of(e_fbd_param_));
    // Each line gets its own CRLF, the last one included.
    for (const std::string& line : memo_lines(m_zb_note_->toPlainText().toStdString())) o.note += line + "\r\n";
    return o;
}

// Shows the conversion error itself, so callers just return on false. The upper field is read
// first; if both are wrong, only its error is reported.
bool Tf_grid_editor::read_range(int32_t& low, int32_t& high) const {
    try {
        high = text_to_int(trimmed(text_of(me_zbqzto_)));
        low = text_to_int(trimmed(text_of(me_zbqzfrom_)));
        return true;
    } catch (const conversion_error& e) {
        show_message(e.what());
        return false;
    }
}

void Tf_grid_editor::add_clicked() {
    if (tv_zb_->currentItem() == nullptr) {
        show_message("请先在左侧列表里选中要添加的指标");
        return;
    }
    e_fbd_param_->setText(q(trimmed(text_of(e_fbd_param_))));
    if (needs_instruction() && e_fbd_param_->text().isEmpty()) {
        show_message(instruction_missing);
        return;
    }
    int32_t low = 0, high = 0;
    if (!read_range(low, high)) return;
    const column_options o = options();
    // The range is passed as high, low here, whereas apply_column_options takes low, high. Both
    // are int32_t, so the compiler does not notice a swap.
    if (!add_editor_column(chart_buffer_, o, current_code_, text_of(e_zb_mm_), high, low)) {
        show_message(chart_full);
        return;
    }
    // The new column is the last of the buffer and is appended as the last list row, which keeps
    // the row numbers equal to the indexes.
    add_list_line(chart_buffer_.items[static_cast<std::size_t>(chart_buffer_.item_count - 1)]);
    m_zb_note_->clear();
}

void Tf_grid_editor::modify_clicked() {
    const int row = lb_grid_->currentRow();
    if (row < 0) {
        show_message("请先选中右边的要修改的分项");
        return;
    }
    if ((kind() == column_distribution || kind() == column_list) && trimmed(text_of(e_fbd_param_)).empty()) {
        show_message(instruction_missing);
        return;
    }
    int32_t low = 0, high = 0;
    if (!read_range(low, high)) return;
    // A reference into the buffer: the assignments below change the column at once, so the checks
    // that can fail all come before it.
    titem_data_info& c = chart_buffer_.items[static_cast<std::size_t>(row)];
    column_options o = options();
    o.instruction = text_of(e_fbd_param_);
    c.str_zb = current_code_;
    c.str_caption = text_of(e_zb_mm_);
    c.str_note = o.note;
    apply_column_options(c, o, low, high);
    // Set after apply_column_options, so the column keeps the instruction exactly as it stands in
    // the field.
    c.str_b = text_of(e_fbd_param_);
    lb_grid_->item(row)->setText(q(column_list_line(c)));
}

void Tf_grid_editor::delete_clicked() {
    const int row = lb_grid_->currentRow();
    if (row < 0) return;
    // Closes the gap by moving the later columns down: removing row 1 of 4 copies 2 to 1 and 3 to
    // 2 and leaves a count of 3.
    for (int32_t i = row; i + 1 < chart_buffer_.item_count; ++i)
        chart_buffer_.items[static_cast<std::size_t>(i)] = chart_buffer_.items[static_cast<std::size_t>(i + 1)];
    --chart_buffer_.item_count;
    // takeItem hands the item over to the caller, so it has to be deleted here.
    delete lb_grid_->takeItem(row);
    m_zb_note_->clear();
}

void Tf_grid_editor::clear_clicked() {
    // Only the count goes to 0; what remains in items beyond the count is ignored and overwritten
    // by later additions.
    chart_buffer_.item_count = 0;
    lb_grid_->clear();
    m_zb_note_->clear();
}

void Tf_grid_editor::move_clicked(int direction) {
    const int row = lb_grid_->currentRow();
    const int other = row + direction;
    // The test of row is needed besides that of other: with nothing selected row is -1, and moving
    // down would give other = 0, which looks valid.
    if (row < 0 || other < 0 || other >= chart_buffer_.item_count) return;
    std::swap(chart_buffer_.items[static_cast<std::size_t>(row)], chart_buffer_.items[static_cast<std::size_t>(other)]);
    const QString text = lb_grid_->item(row)->text();
    lb_grid_->item(row)->setText(lb_grid_->item(other)->text());
    lb_grid_->item(other)->setText(text);
    // The selection follows the column, so repeated presses carry the same one further.
    lb_grid_->setCurrentRow(other);
}

void Tf_grid_editor::show_column() {
    const int row = lb_grid_->currentRow();
    if (row < 0) return;
    const titem_data_info& c = chart_buffer_.items[static_cast<std::size_t>(row)];
    current_code_ = c.str_zb;
    // Must come before the other fields, since it clears the instruction and, for a spacer,
    // presets range and title. A stored kind above column_spacer is shown as a spacer.
    set_kind(std::min<int>(c.gridtype, column_spacer));
    e_zb_mm_->setText(q(c.str_caption));
    m_zb_note_->setPlainText(q(c.str_note));
    cb_tz_style_->setChecked(c.tzstyle != 0 && cb_tz_style_->isEnabled());
    if (c.tzstyle != 0) combo_tz_style_->setCurrentIndex(c.tzstyle - 1);
    // Runs before the digits are filled in, because a ticked attribute resets them to 0.
    attribute_ticked();
    me_zbqzfrom_->setText(QString::number(c.i_qz_from));
    me_zbqzto_->setText(QString::number(c.i_qz_to));
    cb_szws_->setChecked(c.b_szws != 0);
    combo_szws_->setCurrentText(QString::number(c.b_szws));
    digits_ticked();
    cb_showcyli_->setChecked(c.bln_showcyli);
    // The box's rule runs when its tick changes, as a click would: a 特征 column keeps its digits off.
    if (!c.str_a.empty() || cb_wz_replace_->isChecked()) {
        cb_wz_replace_->setChecked(!c.str_a.empty());
        replacement_ticked();
    }
    // Text and background tick follow replacement_ticked, which unticks the backgrounds when there
    // is no replacement.
    if (!c.str_a.empty()) {
        e_wz_replace_->setText(q(c.str_a));
        cb_vari_bgcolor_->setChecked(c.bln_vari_bgcolor);
    }
    e_fbd_param_->setText(q(c.str_b));
}

void Tf_grid_editor::batch_add_clicked() {
    show_message("要载入的记事本文件，每一行必须是：指标名称+空格+指标代码，例：和尾 z_hw");
    e_fbd_param_->setText(q(trimmed(text_of(e_fbd_param_))));
    if ((kind() == column_distribution || kind() == column_list) && e_fbd_param_->text().isEmpty()) {
        show_message(instruction_missing);
        return;
    }
    const auto file = messages().choose_open_file(" 打开指标集文件", "记事本文件(*.txt)|*.txt", working_folder());
    if (!file) return;
    std::vector<std::string> lines;
    try {
        lines = read_line_list(*file);
    } catch (const orvanta_error& e) {
        show_message(e.what());
        return;
    }
    // Read once: all columns of the file share the kind and options now set, while name, code and
    // range come from each line.
    const column_options o = options();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto entry = parse_named_code_line(lines[i]);
        // A line that does not parse is skipped but still counted, so the number in the error
        // message is the line's place in the file, counted from 1.
        if (!entry) continue;
        int32_t low = 0, high = 0;
        if (!code_range(entry->code, low, high)) {
            show_message("第" + std::to_string(i + 1) + "行指标代码有误");
            // Stops at the first bad code; the columns added from earlier lines stay in the chart.
            return;
        }
        if (!add_editor_column(chart_buffer_, o, entry->code, entry->name, high, low)) {
            show_message(chart_full);
            return;
        }
        add_list_line(chart_buffer_.items[static_cast<std::size_t>(chart_buffer_.item_count - 1)]);
    }
}

void Tf_grid_editor::batch_features_clicked() {
    if (tv_zb_->currentItem() == nullptr) {
        show_message("请先在左侧列表里选中要添加特征的指标");
        return;
    }
    set_kind(column_trend);
    // The attribute has to be ticked before options() is read below, or the options would carry
    // attribute 0.
    cb_tz_style_->setChecked(true);
    attribute_ticked();
    int32_t low = 0, high = 0;
    if (!read_range(low, high)) return;
    const int32_t before = chart_buffer_.item_count;
    const bool all = add_feature_columns(chart_buffer_, options(), current_code_, text_of(e_zb_mm_), high, low);
    // Lists whatever was appended, even when the chart became full on the way: with 5 columns
    // before and 8 after, items 5 to 7 get their rows.
    for (int32_t i = before; i < chart_buffer_.item_count; ++i)
        add_list_line(chart_buffer_.items[static_cast<std::size_t>(i)]);
    combo_tz_style_->setCurrentIndex(0);
    if (!all) show_message(chart_full);
}

void Tf_grid_editor::refresh_ranges_clicked() {
    // Changes the buffer only, so cancelling discards the new ranges; the range fields show them
    // once a row is clicked.
    refresh_column_ranges(chart_buffer_);
    show_message("已将图表中各个子图所用指标的取值范围进行了刷新。");
}

void Tf_grid_editor::save_sub_chart_clicked() {
    const int row = lb_grid_->currentRow();
    if (row < 0) {
        show_message("请先在走势图栏目列表框中选择要保存的子图项目！");
        return;
    }
    auto file = messages().choose_save_file("保存子图", sub_chart_filter, working_folder());
    if (!file) return;
    if (file->find(".ini") == std::string::npos) *file += ".ini";
    try {
        // The column is taken from the buffer, so option changes not yet confirmed with 修改确认 are
        // not in the file.
        save_sub_chart(*file, chart_buffer_.items[static_cast<std::size_t>(row)]);
    } catch (const orvanta_error& e) {
        show_message(e.what());
    }
}

void Tf_grid_editor::load_sub_chart_clicked() {
    const auto file = messages().choose_open_file("载入子图", sub_chart_filter, working_folder());
    if (!file) return;
    // Checked before loading, because the next free place is written directly without
    // add_editor_column's own check.
    if (chart_buffer_.item_count >= static_cast<int32_t>(chart_buffer_.items.size())) {
        show_message(chart_full);
        return;
    }
    try {
        chart_buffer_.items[static_cast<std::size_t>(chart_buffer_.item_count)] = load_sub_chart(*file);
    } catch (const orvanta_error&) {
        show_message("读入窗体参数时出现错误！");
        return;
    }
    // The count rises only after a successful load, so a failed read leaves the chart as it was.
    // With 3 columns the new one is in items[3], is listed, and the count becomes 4.
    add_list_line(chart_buffer_.items[static_cast<std::size_t>(chart_buffer_.item_count++)]);
}

void Tf_grid_editor::pick_indicator_clicked() {
    indicator_pick_request request;
    request.caption = "指标选择";
    request.choose_mode = 0;
    request.code = current_code_;
    request.name = text_of(e_zb_mm_);
    const auto picked = Tf_zbchoose::run(request);
    // No result leaves title, code and range untouched.
    if (!picked) return;
    e_zb_mm_->setText(q(picked->name));
    current_code_ = strip_spaces(picked->code);
    set_range_from_code(current_code_);
}

void Tf_grid_editor::wrap_indicator_clicked() {
    const auto wrapped = Tf_zbcook::run(current_code_);
    if (!wrapped) return;
    // The second value is only a suffix for the title, the first a complete new code; wrapping
    // again builds on that code and lengthens the title further.
    e_zb_mm_->setText(e_zb_mm_->text() + q(wrapped->second));
    current_code_ = wrapped->first;
    set_range_from_code(current_code_);
}

void Tf_grid_editor::replacement_clicked() {
    const auto line =
        run_line_list_editor(this, "替换文字编辑", app_dir() + "save/wz_replace.txt", text_of(e_wz_replace_));
    // The editor starts from the field's present text, and the field changes only when a line
    // comes back.
    if (line) e_wz_replace_->setText(q(*line));
}

void Tf_grid_editor::confirm() {
    // The buffer does not take up the name and class fields, so they are passed separately to
    // finish_chart_edit. The copy must come first, or it could overwrite what that call changes in
    // the same entry.
    grid_admin.tgridsetting.items[static_cast<std::size_t>(chart_index_)] = chart_buffer_;
    finish_chart_edit(chart_index_, cb_grid_class_->currentIndex(), text_of(e_grid_mm_));
    ok();
}

bool run_grid_editor(QWidget* /*parent*/, int edit_mode, int chart_index, int class_index) {
    // One editor for the program's run: what its show does not reset stays as the user left it.
    Tf_grid_editor* d = shared_instance<Tf_grid_editor>();
    // Needed before every exec, as the buffer and list still hold the chart of the previous call.
    d->start(edit_mode, chart_index, class_index);
    return d->exec() == modal_result_ok;
}

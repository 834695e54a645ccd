/*
 * Lets the user pick, type or look up an indicator, manage the own indicator sets and start an
 * analysis. The work is done in model_; the widgets are only a view of it. Handlers therefore
 * follow one pattern: read_fields copies the edits into the model, a model operation runs, and
 * show_fields or show_own_sets displays the outcome. The pages with the own sets and the system
 * tree are filled anew when they come into view or when a message reports a change while they are
 * visible.
 */
#include "indicators/ui/tf_zbpx.h"

#include <QButtonGroup>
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
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/errors.h"
#include "platform/errors_shown.h"
#include "platform/messages.h"
#include "shell/messages_ids.h"
#include "shell/store_edit_guard.h"
#include "shell/ui/edit_mask.h"
#include "shell/ui/indicator_tree.h"
#include "platform/ui/named_widgets.h"
#include "platform/ui/qt_text.h"

namespace {

constexpr const char* zbpx_range_mask = "!999;1;_";

}  // namespace

Tf_zbpx::Tf_zbpx(QWidget* owner) : QWidget(owner) {
    setObjectName("f_zbpx");
    setWindowTitle("指标管理");
    rb_yyzb = named(new QRadioButton("选择已有指标", this), "rb_yyzb");
    e_yyzb = named(new QLineEdit(this), "e_yyzb");
    e_yyzb->setReadOnly(true);
    rb_selfzb = named(new QRadioButton("手工编辑指标", this), "rb_selfzb");
    e_selfzb = named(new QLineEdit(this), "e_selfzb");
    b_fzsr = named(new QPushButton(" 辅助输入", this), "b_fzsr");
    // The group makes the two radio buttons exclusive whatever parent the layouts give them.
    auto* choice = new QButtonGroup(this);
    choice->addButton(rb_yyzb);
    choice->addButton(rb_selfzb);

    pg_zbcollect = named(new QTabWidget(this), "pg_zbcollect");
    // The page functions create the widgets that the tabs and the connections below use, so they
    // have to run first.
    make_own_sets_page();
    make_system_page();
    QWidget* TabSheet1 = make_lookup_page();
    // The order of the tabs matters: the currentChanged handler below knows the own sets as index
    // 0 and the system tree as index 1. Adding the first tab already changes the current index,
    // but nothing is connected yet.
    pg_zbcollect->addTab(ts_selfzb, "编辑自定义指标");
    pg_zbcollect->addTab(ts_syszb, "系统指标");
    pg_zbcollect->addTab(TabSheet1, "指标检索");

    me_zbqzfrom = named(new QLineEdit(this), "me_zbqzfrom");
    set_edit_mask(me_zbqzfrom, zbpx_range_mask);
    me_zbqzto = named(new QLineEdit(this), "me_zbqzto");
    set_edit_mask(me_zbqzto, zbpx_range_mask);
    for (QLineEdit* e : {me_zbqzfrom, me_zbqzto}) e->setMaximumWidth(60);
    e_zbmm = named(new QLineEdit(this), "e_zbmm");
    b_ok = named(new QPushButton("开始剖析    ", this), "b_ok");

    auto* what = new QGroupBox("剖析对象", this);
    auto* what_grid = new QGridLayout(what);
    what_grid->addWidget(rb_yyzb, 0, 0);
    what_grid->addWidget(e_yyzb, 0, 1, 1, 2);
    what_grid->addWidget(rb_selfzb, 1, 0);
    what_grid->addWidget(e_selfzb, 1, 1);
    what_grid->addWidget(b_fzsr, 1, 2);
    what_grid->setColumnStretch(1, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(me_zbqzfrom);
    bottom->addWidget(new QLabel("<=指标取值范围<=", this));
    bottom->addWidget(me_zbqzto);
    bottom->addSpacing(16);
    bottom->addWidget(new QLabel("指标命名：", this));
    bottom->addWidget(e_zbmm, 1);
    bottom->addSpacing(16);
    bottom->addWidget(b_ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(what);
    layout->addWidget(pg_zbcollect, 1);
    layout->addLayout(bottom);

    // Both buttons share one handler, which looks only at rb_yyzb. It hangs on clicked rather than
    // toggled, so the setChecked calls in show_fields do not start it again.
    connect(rb_yyzb, &QRadioButton::clicked, this, &Tf_zbpx::rb_yyzbClick);
    connect(rb_selfzb, &QRadioButton::clicked, this, &Tf_zbpx::rb_yyzbClick);
    connect(b_fzsr, &QPushButton::clicked, this, &Tf_zbpx::b_fzsrClick);
    connect(pg_zbcollect, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == 0) ts_selfzbShow();
        if (index == 1) ts_syszbShow();
    });
    connect(tv_syszb, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) { tv_syszbChange(item); });
    connect(b_ok, &QPushButton::clicked, this, &Tf_zbpx::b_okClick);

    rb_yyzb->setChecked(true);
    rb_js_zbcode->setChecked(true);
    e_js_zbcode->setText("");
    // The model has the last word here: show_fields sets the two choice buttons and the edits from
    // its initial values.
    show_fields();
    ts_selfzbShow();
}

// ts_selfzb: the own indicator sets, their members and the buttons that edit them.
void Tf_zbpx::make_own_sets_page() {
    ts_selfzb = named(new QWidget(pg_zbcollect), "ts_selfzb");
    cb_fz = named(new QComboBox(ts_selfzb), "cb_fz");
    auto* b_editfz = named(new QPushButton("编辑分组", ts_selfzb), "b_editfz");
    lb_save = named(new QListWidget(ts_selfzb), "lb_save");
    auto* own_buttons = new QVBoxLayout;
    // One entry describes a whole button: object name, caption, the model operation it runs and
    // whether that operation needs the sets to be editable. A new button for the members needs
    // only another entry.
    struct button_def {
        const char* name;
        const char* caption;
        void (indicator_page_model::*operation)();
        bool edits;  // changes the own sets (the export only reads them)
    };
    for (const button_def& d : {button_def{"b_add", "添加", &indicator_page_model::add, true},
                                button_def{"b_modify", "修改", &indicator_page_model::modify, true},
                                button_def{"b_delete", "删除", &indicator_page_model::remove, true},
                                button_def{"b_simplemodify", "简易编辑", &indicator_page_model::simple_modify, true},
                                button_def{"b_dcselfzb", "导出", &indicator_page_model::export_set, false},
                                button_def{"b_drselfzb", "导入", &indicator_page_model::import_set, true}}) {
        auto* b = named(new QPushButton(d.caption, ts_selfzb), d.name);
        own_buttons->addWidget(b);
        // Buttons in this list are disabled while no set is chosen. b_editfz is not among them, so
        // the groups can still be edited then.
        member_buttons_.push_back(b);
        // The table is a temporary that is gone after the loop, so the handler keeps its own
        // copies of operation and edits; a reference to d would dangle by the time of the click.
        const auto operation = d.operation;
        connect(b, &QPushButton::clicked, this, [this, operation, edits = d.edits] {
            own_set_operation([this, operation] { (model_.*operation)(); }, edits);
        });
    }
    own_buttons->addStretch();
    auto* set_row = new QHBoxLayout;
    set_row->addWidget(new QLabel("自定义指标分组：", ts_selfzb));
    set_row->addWidget(cb_fz, 1);
    set_row->addWidget(b_editfz);
    auto* members = new QHBoxLayout;
    members->addWidget(lb_save, 1);
    members->addLayout(own_buttons);
    auto* own_page = new QVBoxLayout(ts_selfzb);
    own_page->addLayout(set_row);
    own_page->addLayout(members, 1);
    // show_own_sets refills this same combo, and only its signal blocker keeps that from calling
    // this handler again.
    connect(cb_fz, &QComboBox::currentIndexChanged, this, [this](int index) {
        model_.choose_set(index);
        show_own_sets();
    });
    connect(b_editfz, &QPushButton::clicked, this,
            [this] { own_set_operation([this] { model_.edit_groups(); }, true); });
    connect(lb_save, &QListWidget::currentRowChanged, this, [this](int row) { model_.selected_line = row; });
    // A double click starts with a single one, so the handler runs more than once for it; what it
    // does has to bear being repeated.
    connect(lb_save, &QListWidget::itemClicked, this, &Tf_zbpx::lb_cgxlDblClick);
    connect(lb_save, &QListWidget::itemDoubleClicked, this, &Tf_zbpx::lb_cgxlDblClick);
}

// ts_syszb: the tree of the system's indicators.
void Tf_zbpx::make_system_page() {
    ts_syszb = named(new QWidget(pg_zbcollect), "ts_syszb");
    tv_syszb = named(new QTreeWidget(ts_syszb), "tv_syszb");
    tv_syszb->setHeaderHidden(true);
    (new QVBoxLayout(ts_syszb))->addWidget(tv_syszb);
}

// TabSheet1: looking an indicator up by code or caption.
QWidget* Tf_zbpx::make_lookup_page() {
    auto* TabSheet1 = named(new QWidget(pg_zbcollect), "TabSheet1");
    rb_js_zbcode = named(new QRadioButton("按指标代码检索", TabSheet1), "rb_js_zbcode");
    e_js_zbcode = named(new QLineEdit(TabSheet1), "e_js_zbcode");
    rb_js_zbcaption = named(new QRadioButton("按指标名称检索", TabSheet1), "rb_js_zbcaption");
    e_js_zbcaption = named(new QLineEdit(TabSheet1), "e_js_zbcaption");
    auto* b_js = named(new QPushButton("开始检索", TabSheet1), "b_js");
    m_js_result = named(new QPlainTextEdit(TabSheet1), "m_js_result");
    m_js_result->setReadOnly(true);
    auto* lookup = new QGridLayout(TabSheet1);
    lookup->addWidget(rb_js_zbcode, 0, 0);
    lookup->addWidget(e_js_zbcode, 0, 1);
    lookup->addWidget(rb_js_zbcaption, 1, 0);
    lookup->addWidget(e_js_zbcaption, 1, 1);
    lookup->addWidget(b_js, 2, 1, Qt::AlignLeft);
    lookup->addWidget(new QLabel("检索结果：", TabSheet1), 3, 0, 1, 2);
    lookup->addWidget(m_js_result, 4, 0, 1, 2);
    lookup->setColumnStretch(1, 1);
    lookup->setRowStretch(4, 1);
    connect(b_js, &QPushButton::clicked, this, &Tf_zbpx::b_jsClick);
    // This page is handed back rather than kept in a member, since no later refresh has to
    // recognise it.
    return TabSheet1;
}

void Tf_zbpx::handle_message(int message) {
    guarded([&] {
        // A page that is not in view can skip the message, because showEvent and the tab change
        // fill it when it appears.
        if (message == msg_indicators_changed && isVisible() && pg_zbcollect->currentWidget() == ts_selfzb)
            ts_selfzbShow();
        if (message == msg_settings_loaded && isVisible() && pg_zbcollect->currentWidget() == ts_syszb) ts_syszbShow();
    });
}

void Tf_zbpx::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    guarded([this] {
        if (pg_zbcollect->currentWidget() == ts_selfzb) ts_selfzbShow();
        if (pg_zbcollect->currentWidget() == ts_syszb) ts_syszbShow();
    });
}

// Carries the model's state to the widgets. Only the field that belongs to the current choice is
// enabled, and "辅助输入" goes with the typed formula. The lookup fields are not touched, as they are
// only ever read.
void Tf_zbpx::show_fields() {
    rb_yyzb->setChecked(model_.analyse_existing);
    rb_selfzb->setChecked(!model_.analyse_existing);
    e_yyzb->setEnabled(model_.analyse_existing);
    e_selfzb->setEnabled(!model_.analyse_existing);
    b_fzsr->setEnabled(!model_.analyse_existing);
    e_yyzb->setText(q(model_.existing));
    e_selfzb->setText(q(model_.typed));
    me_zbqzfrom->setText(q(model_.range_from));
    me_zbqzto->setText(q(model_.range_to));
    e_zbmm->setText(q(model_.series_name));
}

// The edits have no connection that updates the model, so this has to run before an operation
// whose outcome show_fields displays; otherwise older model values would overwrite what the user
// typed. The choice between existing and typed is not read here: rb_yyzbClick passes it on.
void Tf_zbpx::read_fields() {
    model_.existing = ss(e_yyzb->text());
    model_.typed = ss(e_selfzb->text());
    model_.range_from = ss(me_zbqzfrom->text());
    model_.range_to = ss(me_zbqzto->text());
    model_.series_name = ss(e_zbmm->text());
    model_.lookup_by_code = rb_js_zbcode->isChecked();
    model_.lookup_code = ss(e_js_zbcode->text());
    model_.lookup_caption = ss(e_js_zbcaption->text());
}

void Tf_zbpx::show_own_sets() {
    {
        // Clearing and refilling change the current index, which would call choose_set with
        // passing values and come back into this method.
        const QSignalBlocker block(cb_fz);
        cb_fz->clear();
        for (const std::string& name : model_.set_names()) cb_fz->addItem(q(name));
        cb_fz->setCurrentIndex(model_.set_index());
    }
    // Refilling the list moves its current row, and currentRowChanged would store that in
    // selected_line before the line below has used it to restore the selection.
    const QSignalBlocker block(lb_save);
    fill_lines(lb_save, model_.member_lines());
    lb_save->setCurrentRow(model_.selected_line);
    // Without a chosen set the member buttons have nowhere to write.
    for (QPushButton* b : member_buttons_) b->setEnabled(model_.has_set());
}

void Tf_zbpx::ts_selfzbShow() {
    // The model's sets are brought up to date first, since show_own_sets only displays what the
    // model holds.
    model_.fill_own_set_combo();
    show_own_sets();
}

void Tf_zbpx::ts_syszbShow() {
    model_.fill_system_tree();
    const auto& sets = model_.system_tree();
    fill_indicator_tree(tv_syszb, sets,
                        [](const picker_indicator& i) { return q(indicator_page_model::node_text(i)); });
    tv_syszb->expandAll();
    // An empty first set has no child to select, and child(0) would be null.
    if (!sets.empty() && !sets.front().pairs.empty()) {
        tv_syszb->setCurrentItem(tv_syszb->topLevelItem(0)->child(0));
        // setCurrentItem gives no signal if the item is current already, so the handler is called
        // directly as well. Opening the page thus hands its first indicator to the model.
        tv_syszbChange(tv_syszb->currentItem());
    }
}

void Tf_zbpx::rb_yyzbClick() {
    // Read before the choice changes, so that text typed under the other choice survives the
    // show_fields below.
    read_fields();
    model_.choose_existing(rb_yyzb->isChecked());
    show_fields();
}

void Tf_zbpx::tv_syszbChange(QTreeWidgetItem* item) {
    const auto node = indicator_tree_node_of(item);
    // The heading of a set has no pair; selecting it leaves the fields as they are.
    if (!node || !node->pair) return;
    read_fields();
    model_.system_node_selected(node->set, *node->pair);
    show_fields();
}

void Tf_zbpx::lb_cgxlDblClick() {
    read_fields();
    // Taken from the list itself, so the click acts on the row now current even if no
    // currentRowChanged came before it.
    model_.selected_line = lb_save->currentRow();
    model_.member_clicked();
    show_fields();
}

void Tf_zbpx::b_fzsrClick() {
    read_fields();
    // Without a new formula the fields need no refresh.
    if (model_.formula_input()) show_fields();
}

void Tf_zbpx::b_jsClick() {
    read_fields();
    model_.lookup();
    QString text;
    for (const std::string& line : model_.lookup_result) text += q(line) + "\n";
    // Drops the line break after the last line: "a" and "b" become "a\nb\n" and then "a\nb". With
    // no results the text is empty and chop leaves it so.
    text.chop(1);
    m_js_result->setPlainText(text);
    // Puts a long result in view from its first line.
    m_js_result->moveCursor(QTextCursor::Start);
}

// Starts an analysis from code instead of from the user's input. read_fields keeps the other
// edits, such as the typed formula, while the bounds are emptied so that those of the previous
// indicator do not apply to this one. show_fields must come before b_okClick, which reads the
// widgets again and would otherwise bring the old texts back into the model.
void Tf_zbpx::analyse(const std::string& formula, const std::string& name) {
    read_fields();
    model_.analyse_existing = true;
    model_.existing = formula;
    model_.series_name = name;
    model_.range_from.clear();
    model_.range_to.clear();
    show_fields();
    b_okClick();
}

void Tf_zbpx::b_okClick() {
    read_fields();
    // Errors raised while the analysis opens are dealt with by guarded instead of leaving the
    // click handler.
    guarded([this] { model_.open_analysis(); });
}

// The common frame for the buttons of the own sets. An operation that edits is given up before
// anything is read if the store may not be changed, while the export passes edits as false and
// goes ahead. The model gets the current fields and row first, because the operation works on
// them, and the list is shown afresh afterwards. As a template it can be used only where this
// definition is visible.
template <class F>
void Tf_zbpx::own_set_operation(F&& f, bool edits) {
    // Own sets that never loaded are not written at close: their edits would be lost.
    if (edits && !may_edit_store(store_id::indicator_sets)) return;
    read_fields();
    model_.selected_line = lb_save->currentRow();
    guarded(f);
    show_own_sets();
}

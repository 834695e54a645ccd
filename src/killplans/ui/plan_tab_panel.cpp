#include "killplans/ui/plan_tab_panel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QTextCursor>
#include <QVBoxLayout>

#include "killplans/plan_grid_export.h"
#include "killplans/plan_row_list.h"
#include "killplans/ui/plan_grid_delegate.h"
#include "killplans/ui/plan_grid_model.h"
#include "platform/ui/qt_text.h"

namespace {

QString tab_control(const char* prefix, plan_kind kind, const char* suffix) {
    return QString::fromLatin1(prefix) + q(kind_name(kind)) + QString::fromLatin1(suffix);
}

QStringList to_items(const std::vector<std::string>& items) {
    QStringList out;
    for (const std::string& s : items) out << q(s);
    return out;
}

void set_items(QComboBox* combo, const std::vector<std::string>& items) {
    const QStringList wanted = to_items(items);
    QStringList now;
    for (int i = 0; i < combo->count(); ++i) now << combo->itemText(i);
    if (now == wanted) return;
    combo->clear();
    combo->addItems(wanted);
}

QComboBox* combo_box(QWidget* parent, const QString& name, bool editable, int min_chars) {
    auto* c = named(new QComboBox(parent), name);
    c->setEditable(editable);
    c->setMinimumContentsLength(min_chars);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return c;
}

}  // namespace

QString memo_hint(plan_kind kind) { return plan_traits(kind).memo_hint; }

const QStringList& plan_names() {
    static const QStringList names{"方案一", "方案二", "方案三", "方案四", "方案五",
                                   "方案六", "方案七", "方案八", "方案九", "方案十"};
    return names;
}

plan_tab_panel::plan_tab_panel(plan_kind kind, QWidget* parent) : QWidget(parent), kind_(kind) {
    setObjectName(tab_control("p_", kind, ""));
    grid = named(new QTableView(this), tab_control("sg_", kind, ""));
    grid_model = new plan_grid_model(kind, grid);
    grid->setModel(grid_model);
    grid->setItemDelegate(new plan_grid_delegate(grid));
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->setVisible(false);
    grid->horizontalHeader()->setVisible(false);
    grid->verticalHeader()->setDefaultSectionSize(24);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grid, &QAbstractItemView::pressed, this, [this](const QModelIndex& index) { row_pressed(index.row()); });

    box = named(new QGroupBox(this), tab_control("gb_", kind, ""));
    start_issue = combo_box(box, tab_control("cb_", kind, "_qsq"), false, 10);
    plan = combo_box(box, tab_control("cb_", kind, "_fa"), false, 4);
    plan->addItems(plan_names());
    formula_count = combo_box(box, tab_control("cb_", kind, "_gsgs"), true, 4);
    selector = combo_box(box, tab_control("cb_", kind, plan_traits(kind).selector_suffix), true, 4);
    formula = named(new QLineEdit(box), tab_control("e_", kind, ""));
    formula->setMinimumWidth(320);
    list_order = nullptr;
    if (kind != plan_kind::ddtj) {
        list_order = named(new QComboBox(box), tab_control("cb_", kind, "_lbxs"));
        list_order->addItems({"常规显示", "按频率从低到高", "按频率从高到低"});
        list_order->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    }
    // 自定义杀 has no start of its own: its evaluation is produced from the loaded file's plans.
    start = kind == plan_kind::selfsh ? button("产生指标杀值", "b_selfgs_gene", box)
                                      : button("开始分析", ss(tab_control("b_", kind, "_start")).c_str(), box);
    // "频率统计"/"交集统计": the counts of the selected row's values.
    const bool frequency = kind == plan_kind::hmsh || kind == plan_kind::hmtd || kind == plan_kind::ddtj;
    statistics = button(frequency ? "频率统计" : "交集统计", ss(tab_control("b_", kind, "_jq")).c_str(), box);
    assist = button("辅助输入", plan_traits(kind).assist_button, box);
    save = button("确认修改", ss(tab_control("b_", kind, "_save")).c_str(), box);
    search = optimise = nullptr;
    if (kind != plan_kind::xtjs) {
        search = button("单个公式搜索", ss(tab_control("b_", kind, "_gsss")).c_str(), box);
        optimise = button("优化当前方案", ss(tab_control("b_", kind, "_rebuildfa")).c_str(), box);
    }
    memo = named(new QPlainTextEdit(box), tab_control("m_", kind, "_hm"));
    memo->setReadOnly(true);
    memo->setPlainText(memo_hint(kind));
    memo->setMinimumWidth(240);
    memo->setMaximumHeight(110);
    progress = named(new QProgressBar(this), tab_control("pb_", kind, ""));
    progress->setTextVisible(false);
    progress->setMaximumHeight(8);

    // Four rows, so that the box fits a screen of 1280 pixels beside the memo: the choices, the
    // formula, the buttons every tab has, and the tab's own controls.
    auto* controls = new QGridLayout;
    int column = 0;
    const auto add = [&](int row, const char* label, QWidget* w, int span = 1) {
        if (label) controls->addWidget(new QLabel(label, box), row, column++);
        controls->addWidget(w, row, column, 1, span);
        column += span;
    };
    add(0, "起始期：", start_issue);
    add(0, "方案选择：", plan);
    add(0, "可用公式个数：", formula_count);
    if (list_order) add(0, "列表显示：", list_order);
    const int columns = column;
    column = 0;
    add(1, "公式序号：", selector);
    controls->addWidget(new QLabel("公式：", box), 1, column++);
    controls->addWidget(formula, 1, column, 1, columns - column - 2);
    controls->addWidget(assist, 1, columns - 2);
    controls->addWidget(save, 1, columns - 1);
    auto* common_row = new QHBoxLayout;
    common_row->addWidget(start);
    common_row->addWidget(statistics);
    if (search) {
        common_row->addWidget(search);
        common_row->addWidget(optimise);
    }
    // The export of the grid; 形态 exports from its grid menu.
    export_data = period_statistics = random_statistics = nullptr;
    if (kind != plan_kind::xtjs) {
        export_data = button(plan_export_caption(kind).c_str(), plan_export_button(kind).c_str(), box);
        common_row->addWidget(export_data);
        period_statistics = kind == plan_kind::hmsh ? button("多期统计", "b_hmsh_tj", box) : nullptr;
        if (period_statistics) common_row->addWidget(period_statistics);
        random_statistics = kind == plan_kind::hmsh ? button("随机统计演绎", "b_hmsh_dctj", box) : nullptr;
        if (random_statistics) common_row->addWidget(random_statistics);
    }
    common_row->addStretch();
    controls->addLayout(common_row, 2, 0, 1, columns);
    // 大底推荐, 形态 and 自定义杀 add their own controls.
    own_row = new QHBoxLayout;
    controls->addLayout(own_row, 3, 0, 1, columns);

    auto* box_layout = new QHBoxLayout(box);
    box_layout->addLayout(controls, 1);
    box_layout->addWidget(memo);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(grid, 1);
    layout->addWidget(progress);
    layout->addWidget(box);
}

const plan_grid& plan_tab_panel::shown_grid() const { return grid_model->grid(); }

int plan_tab_panel::current_row() const { return grid->currentIndex().row(); }

int plan_tab_panel::current_column() const { return grid->currentIndex().column(); }

void plan_tab_panel::row_pressed(int row) {
    const std::optional<plan_row_list> listed =
        plan_row_listing(kind_, grid_model->grid(), row, formula_count->currentText().trimmed().toInt());
    if (!listed) return;
    memo->setPlainText(q(listed->line));
    QTextCursor start = memo->textCursor();
    start.movePosition(QTextCursor::Start);
    memo->setTextCursor(start);
}

void plan_tab_panel::show_state(const plan_tab_state& state) {
    const QSignalBlocker b1(plan), b2(formula_count), b3(selector), b4(formula);
    plan->setCurrentIndex(state.plan);
    set_items(formula_count, state.count_items);
    formula_count->setCurrentText(q(state.formula_count));
    set_items(selector, state.selector_items);
    selector->setCurrentText(q(state.selector));
    formula->setText(q(state.formula));
    formula->setCursorPosition(0);  // a long formula shows its start
    if (list_order) {
        const QSignalBlocker b5(list_order);
        list_order->setCurrentIndex(state.list_order);
    }
}

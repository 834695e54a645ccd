/*
 * Lets the user edit sets of kill plans, analyses the picked set over the draws and shows the
 * outcome in a grid. list_ holds the picked set, and the two list widgets mirror the sets and the
 * plans of that set. b_mlszh_startClick is the one way into the analysis: it writes the ticks on
 * screen back into the set before it runs, so the plan lines must be refilled before it is called
 * for another set. A finished run replaces result_, which the history button reads. Conditions are
 * only requested here, through two signals to the page.
 */
#include "prediction/ui/magic_kill_tab.h"

#include "prediction/ui/magic_grid_model.h"
#include "prediction/ui/magic_grid_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>
#include <exception>

#include "formula/codes/digit_codes.h"
#include "combination/zh_bet_commands.h"
#include "formula/evaluation_context.h"
#include "store/analysis_fields.h"
#include "killplans/plan_evaluation.h"
#include "platform/app_dir.h"
#include "platform/errors.h"
#include "platform/messages.h"
#include "platform/ui/qt_text.h"
#include "prediction/install.h"
#include "prediction/ui/page_progress.h"
#include "prediction/ui/tf_mlszh_set.h"
#include "prediction/ui/tf_predict_scfa.h"
#include "shell/dialog_requests.h"
#include "shell/startup_objects.h"
#include "shell/store_edit_guard.h"
#include "store/draw_tables.h"
#include "store/lottery_types.h"

namespace {

// The owner-drawn line of a scheme set: a rounded frame, filled light blue when picked.
class magic_scheme_delegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Paints the whole line itself and never calls the base class, so the selection highlight has
    // to be drawn here too. save and restore keep the pen, brush and antialiasing from leaking
    // into the next line.
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QRect r = option.rect;
        p->save();
        p->setRenderHint(QPainter::Antialiasing, true);
        p->fillRect(r, Qt::white);
        p->setPen(QColor(21, 19, 19));
        p->setBrush(QColor(247, 247, 255));
        p->drawRoundedRect(QRect(QPoint(r.left() + 3, r.top() + 3), QPoint(r.right() - 2, r.bottom() - 2)), 4, 4);
        // One pixel narrower on the right than the frame just drawn, so the two outlines together
        // give a thicker right edge. The picked fill below covers only this inner shape.
        const QRect inner(QPoint(r.left() + 3, r.top() + 3), QPoint(r.right() - 3, r.bottom() - 3));
        p->drawRoundedRect(inner, 2.5, 2.5);
        QColor text = Qt::black;
        if (option.state & QStyle::State_Selected) {
            p->setBrush(QColor(181, 178, 255));
            p->drawRoundedRect(inner, 2.5, 2.5);
            text = QColor(0, 0, 255);
        }
        p->setPen(text);
        p->drawText(r, Qt::AlignCenter, index.data().toString());
        p->restore();
    }
    // The extra 12 pixels make room for the frame, which paint insets by 3 pixels at the top and 2
    // at the bottom.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        s.setHeight(s.height() + 12);
        return s;
    }
};

// The grid's colours: the title row, the three summary rows, the issue, draw and value columns,
// and per plan its prediction and its status (正确 in red) on the plan's own colour.
magic_cell_colours magic_kill_cell(const std::vector<QString>& row, int32_t r, int32_t rows, int32_t c) {
    static const QColor plan_colors[3] = {QColor(245, 254, 173), QColor(198, 249, 198), QColor(208, 208, 255)};
    // Title and summary cells are settled here first, so the plan colours below apply only to
    // cells that magic_frame_cell leaves open.
    if (const std::optional<magic_cell_colours> frame = magic_frame_cell(r, rows, c)) return *frame;
    magic_cell_colours look;
    // From column 3 on, the columns repeat in threes: the value at remainder 0, the prediction at
    // 1, the status at 2. Column 7 gives 4 % 3 = 1 and 4 / 3 = 1, so it is the prediction of the
    // second plan in the second colour. Columns 0 to 2 give 0 or a negative remainder, match
    // neither branch and keep the default look.
    if ((c - 3) % 3 == 1) {
        look.background = plan_colors[((c - 3) / 3) % 3];
        look.foreground = QColor(0, 0, 255);
    } else if ((c - 3) % 3 == 2) {
        // The colours start again after three plans: column 14 gives 11 / 3 = 3, and 3 % 3 = 0
        // picks the first colour for the fourth plan.
        look.background = plan_colors[((c - 3) / 3) % 3];
        look.foreground =
            row[static_cast<std::size_t>(c)].contains(QStringLiteral("正确")) ? QColor(255, 0, 0) : QColor(Qt::black);
    }
    return look;
}

}  // namespace

// Builds the three panels before anything else, because the pointers to their widgets have no
// initial value and the calls at the end use them: set_results_enabled needs the buttons and the
// grid's menu action, draws_changed the issue box, lottery_changed both lists.
magic_kill_tab::magic_kill_tab(QWidget* parent) : QWidget(parent) {
    setObjectName("ts_mlszh");
    QGroupBox* gb_mlszh_left = make_schemes_panel();
    QGroupBox* gb_mlszh_right = make_operations_panel();
    QTableView* grid = make_result_grid();
    auto* top = new QHBoxLayout;
    top->addWidget(gb_mlszh_left, 1);
    top->addWidget(gb_mlszh_right, 4);
    auto* top_widget = new QWidget(this);
    top_widget->setLayout(top);
    auto* Splitter1 = new QSplitter(Qt::Vertical, this);
    Splitter1->setObjectName("Splitter1");
    Splitter1->addWidget(top_widget);
    Splitter1->addWidget(grid);
    // Extra height goes to the grid alone; the panels above keep theirs when the window grows.
    Splitter1->setStretchFactor(0, 0);
    Splitter1->setStretchFactor(1, 1);
    auto* all = new QVBoxLayout(this);
    all->addWidget(Splitter1, 1);
    set_results_enabled(false);

    // The four method formulas are read once, as the prediction page comes up.
    try {
        // A failure to read the formulas is shown and goes no further, so the tab still comes up
        // with its lists filled.
        load_predict_method_formulas();
    } catch (const std::exception& e) {
        show_message(e.what());
    }
    draws_changed();
    lottery_changed();
}

// "方案编辑": the scheme-set list and its buttons, 更多 opening the menu of clearing and cloning.
QGroupBox* magic_kill_tab::make_schemes_panel() {
    auto* gb_mlszh_left = new QGroupBox(QStringLiteral("方案编辑"), this);
    gb_mlszh_left->setObjectName("gb_mlszh_left");
    lb_mlszh = new QListWidget(gb_mlszh_left);
    lb_mlszh->setObjectName("lb_mlszh");
    lb_mlszh->setItemDelegate(new magic_scheme_delegate(lb_mlszh));
    lb_mlszh->setUniformItemSizes(true);
    lb_mlszh->setMaximumHeight(140);
    auto* b_mlszh_addfa = named_button("增加", "b_mlszh_addfa", gb_mlszh_left);
    auto* b_mlszh_modifyfa = named_button("修改", "b_mlszh_modifyfa", gb_mlszh_left);
    auto* b_mlszh_up = named_button("上移", "b_mlszh_up", gb_mlszh_left);
    auto* b_mlszh_down = named_button("下移", "b_mlszh_down", gb_mlszh_left);
    auto* b_mlszh_delete = named_button("删除", "b_mlszh_delete", gb_mlszh_left);
    auto* b_gl = named_button("更多", "b_gl", gb_mlszh_left);
    pm_mlszh_fa = new QMenu(this);
    pm_mlszh_fa->setObjectName("pm_mlszh_fa");
    QAction* n_mlszh_clear = pm_mlszh_fa->addAction(QStringLiteral("清除"));
    n_mlszh_clear->setObjectName("n_mlszh_clear");
    pm_mlszh_fa->addSeparator();
    QAction* N_mlszh_addaclone = pm_mlszh_fa->addAction(QStringLiteral("克隆当前选中方案"));
    N_mlszh_addaclone->setObjectName("N_mlszh_addaclone");
    pm_mlszh_fa->addSeparator();
    QAction* n_mlszh_clone = pm_mlszh_fa->addAction(QStringLiteral("克隆方案系统至所有的彩种"));
    n_mlszh_clone->setObjectName("n_mlszh_clone");
    b_gl->setMenu(pm_mlszh_fa);
    auto* left_buttons = new QGridLayout;
    const QList<QPushButton*> lbs{b_mlszh_addfa, b_mlszh_modifyfa, b_mlszh_up, b_mlszh_down, b_mlszh_delete, b_gl};
    // Six buttons in rows of three: index 4 (删除) lands in row 1, column 1.
    for (int i = 0; i < lbs.size(); ++i) left_buttons->addWidget(lbs[i], i / 3, i % 3);
    auto* left = new QVBoxLayout(gb_mlszh_left);
    left->addWidget(lb_mlszh, 1);
    left->addLayout(left_buttons);

    // itemClicked comes only from the mouse, not from setCurrentRow. Handlers that move the
    // highlight in code therefore call lb_mlszhClick themselves when the plans and the analysis
    // should follow.
    connect(lb_mlszh, &QListWidget::itemClicked, this, &magic_kill_tab::lb_mlszhClick);
    connect(b_mlszh_addfa, &QPushButton::clicked, this, &magic_kill_tab::b_mlszh_addfaClick);
    connect(b_mlszh_modifyfa, &QPushButton::clicked, this, &magic_kill_tab::b_mlszh_modifyfaClick);
    connect(b_mlszh_up, &QPushButton::clicked, this, &magic_kill_tab::b_mlszh_upClick);
    connect(b_mlszh_down, &QPushButton::clicked, this, &magic_kill_tab::b_mlszh_downClick);
    connect(b_mlszh_delete, &QPushButton::clicked, this, &magic_kill_tab::b_mlszh_deleteClick);
    connect(n_mlszh_clear, &QAction::triggered, this, &magic_kill_tab::n_mlszh_clearClick);
    connect(N_mlszh_addaclone, &QAction::triggered, this, &magic_kill_tab::N_mlszh_addacloneClick);
    connect(n_mlszh_clone, &QAction::triggered, this, &magic_kill_tab::n_mlszh_cloneClick);
    return gb_mlszh_left;
}

// "方案分项及操作": the start issue and the analysis buttons in a row, the picked set's plans below.
QGroupBox* magic_kill_tab::make_operations_panel() {
    auto* gb_mlszh_right = new QGroupBox(QStringLiteral("方案分项及操作"), this);
    gb_mlszh_right->setObjectName("gb_mlszh_right");
    cb_mlszh_qsq = new QComboBox(gb_mlszh_right);
    cb_mlszh_qsq->setObjectName("cb_mlszh_qsq");
    cb_mlszh_qsq->setMinimumContentsLength(10);
    b_mlszh_start = named_button("开始分析", "b_mlszh_start", gb_mlszh_right);
    b_mlszh_history = named_button("历史容错", "b_mlszh_history", gb_mlszh_right);
    b_mlszh_tjz = named_button("形成条件组", "b_mlszh_tjz", gb_mlszh_right);
    b_mlszh_dtj = named_button("形成单条件", "b_mlszh_dtj", gb_mlszh_right);
    b_mlszh_yhfa = named_button("优化魔力算法", "b_mlszh_yhfa", gb_mlszh_right);
    b_mlsz_yhfa_gss = named_button("优化公式算法 ", "b_mlsz_yhfa_gss", gb_mlszh_right);
    cb_mlszh_showzbz = new QCheckBox(QStringLiteral("显示指标值"), gb_mlszh_right);
    cb_mlszh_showzbz->setObjectName("cb_mlszh_showzbz");
    cb_show_total = new QCheckBox(QStringLiteral("显示汇总信息"), gb_mlszh_right);
    cb_show_total->setObjectName("cb_show_total");
    clb_mlszh = new QListWidget(gb_mlszh_right);
    clb_mlszh->setObjectName("clb_mlszh");
    clb_mlszh->setFlow(QListView::TopToBottom);
    clb_mlszh->setWrapping(true);
    clb_mlszh->setResizeMode(QListView::Adjust);
    clb_mlszh->setMinimumHeight(72);
    clb_mlszh->setMaximumHeight(110);
    auto* controls = new QHBoxLayout;
    controls->addWidget(new QLabel(QStringLiteral("起始期"), gb_mlszh_right));
    controls->addWidget(cb_mlszh_qsq);
    for (QWidget* w : std::initializer_list<QWidget*>{b_mlszh_start, b_mlszh_history, b_mlszh_tjz, b_mlszh_dtj,
                                                      b_mlszh_yhfa, b_mlsz_yhfa_gss, cb_mlszh_showzbz, cb_show_total})
        controls->addWidget(w);
    controls->addStretch();
    auto* right = new QVBoxLayout(gb_mlszh_right);
    right->addLayout(controls);
    right->addWidget(clb_mlszh, 1);

    // The button says why nothing runs; the other callers of the analysis stay quiet without a set.
    connect(b_mlszh_start, &QPushButton::clicked, this, [this] {
        if (list_.has_current())
            b_mlszh_startClick();
        else
            show_message(no_scheme_to_analyse_text);
    });
    connect(b_mlszh_history, &QPushButton::clicked, this, &magic_kill_tab::b_mlszh_historyClick);
    connect(b_mlszh_tjz, &QPushButton::clicked, this, &magic_kill_tab::conditions_requested);
    // This button only explains the way to a single condition, since a button click names no
    // column. The condition itself is requested from the grid's right-click menu.
    connect(b_mlszh_dtj, &QPushButton::clicked, this, [] {
        show_message(
            "在图表上右击鼠标弹出菜单，点击“当前魔力杀形成条件”可将当前鼠标所在位置的单个魔力杀形成过滤条件。");
    });
    connect(b_mlszh_yhfa, &QPushButton::clicked, this, &magic_kill_tab::b_mlszh_yhfaClick);
    connect(b_mlsz_yhfa_gss, &QPushButton::clicked, this, &magic_kill_tab::b_mlsz_yhfa_gssClick);
    // clicked and activated answer to the user only. Refilling the issue box in draws_changed thus
    // starts no analysis.
    connect(cb_mlszh_showzbz, &QCheckBox::clicked, this, &magic_kill_tab::b_mlszh_startClick);
    connect(cb_show_total, &QCheckBox::clicked, this, &magic_kill_tab::b_mlszh_startClick);
    connect(cb_mlszh_qsq, &QComboBox::activated, this, &magic_kill_tab::b_mlszh_startClick);
    // itemChanged, unlike the signals above, also fires when code alters a line; fill_plan_lines
    // has to block it for that reason.
    connect(clb_mlszh, &QListWidget::itemChanged, this, &magic_kill_tab::clb_mlszhClickCheck);
    return gb_mlszh_right;
}

// The result grid; a right click on it offers the plan under the mouse as a single condition.
QTableView* magic_kill_tab::make_result_grid() {
    // Starts with the columns for no plans; the first analysis brings the real ones.
    grid_model = new magic_grid_model(magic_grid_columns(0));
    sg_mlszh = make_magic_grid_view("sg_mlszh", grid_model, this);
    pm_mlszh = new QMenu(this);
    pm_mlszh->setObjectName("pm_mlszh");
    n_mlszh_tj = pm_mlszh->addAction(QStringLiteral("当前魔力定杀形成条件"));
    n_mlszh_tj->setObjectName("n_mlszh_tj");
    // The position is in viewport coordinates, which suits both columnAt and mapToGlobal. popup
    // returns at once without waiting for a choice, so popup_col_ is set before the action can be
    // triggered. A click beside the columns stores -1.
    connect(sg_mlszh, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        const int col = sg_mlszh->columnAt(at.x());
        pm_mlszh->popup(sg_mlszh->viewport()->mapToGlobal(at));
        popup_col_ = col;
    });
    connect(n_mlszh_tj, &QAction::triggered, this, [this] { emit condition_requested(popup_col_); });
    return sg_mlszh;
}

// Covers the controls that work on a result. The constructor turns them off and b_mlszh_startClick
// turns them on after a run that ends without a message.
void magic_kill_tab::set_results_enabled(bool on) {
    b_mlszh_history->setEnabled(on);
    b_mlszh_tjz->setEnabled(on);
    b_mlszh_dtj->setEnabled(on);
    n_mlszh_tj->setEnabled(on);
}

void magic_kill_tab::draws_changed() {
    cb_mlszh_qsq->clear();
    // Rows count from 1. The forecast row is passed over, as it has no draw an analysis could
    // start from.
    for (int32_t r = 1; r <= work_set.record_count(); ++r)
        if (work_set.row(r).fields[0] != forecast_issue)
            cb_mlszh_qsq->addItem(QString::number(work_set.row(r).fields[0]));
    // With 250 issues the selected index is 150, which leaves exactly 100 issues from there to the
    // end. With 60 the difference is negative and max gives 0, the first one; an empty box gets
    // -1.
    cb_mlszh_qsq->setCurrentIndex(cb_mlszh_qsq->count() > 0 ? std::max(0, cb_mlszh_qsq->count() - 100) : -1);
}

// clear also drops the highlight, so callers that want a line marked set the current row
// afterwards. The lines stand in the order of the sets, which lets a row number serve as an index
// into list_.
void magic_kill_tab::fill_scheme_names() {
    lb_mlszh->clear();
    for (const tmlszh_fa& s : mlszh_schemes()) lb_mlszh->addItem(q(s.str_fa_name));
}

void magic_kill_tab::fill_plan_lines() {
    // The lines are already in the list when their flags and check state are set, so each would
    // emit itemChanged. Without the block, clb_mlszhClickCheck would pass on the ticks of a
    // half-filled list and start an analysis in the middle of the loop.
    const QSignalBlocker block(clb_mlszh);
    clb_mlszh->clear();
    const tmlszh_fa* s = list_.current_scheme();
    if (!s) return;
    for (int32_t j = 0; j < s->i_count; ++j) {
        const tmlszh_fa_data& p = s->data[static_cast<std::size_t>(j)];
        // Plans are numbered from 1 on screen while data counts from 0. Without a current set the
        // method has already returned, leaving the list empty.
        auto* item = new QListWidgetItem(q(magic_kill_check_line(p, j + 1)), clb_mlszh);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(p.bln_check ? Qt::Checked : Qt::Unchecked);
    }
}

// reset must come before fill_plan_lines, which shows whatever set list_ holds as current.
void magic_kill_tab::lottery_changed() {
    fill_scheme_names();
    list_.reset();
    fill_plan_lines();
}

void magic_kill_tab::lb_mlszhClick() {
    if (lb_mlszh->currentRow() < 0) return;
    // The pick comes first because both calls after it work on the current set: the plan lines are
    // read from it, then the analysis writes their ticks back to it.
    list_.pick(lb_mlszh->currentRow());
    fill_plan_lines();
    b_mlszh_startClick();
}

void magic_kill_tab::clb_mlszhClickCheck() {
    std::vector<bool> ticks;
    for (int i = 0; i < clb_mlszh->count(); ++i) ticks.push_back(clb_mlszh->item(i)->checkState() == Qt::Checked);
    list_.set_ticks(ticks);
    b_mlszh_startClick();
}

// Collects the settings from the controls, runs the analysis and shows its grid. Without a current
// set it returns quietly, which lets the page and the other handlers call it at any time.
void magic_kill_tab::b_mlszh_startClick() {
    tmlszh_fa* s = list_.current_scheme();
    if (!s) return;
    std::vector<bool> ticks;
    for (int i = 0; i < clb_mlszh->count(); ++i) ticks.push_back(clb_mlszh->item(i)->checkState() == Qt::Checked);
    list_.set_ticks(ticks);
    magic_kill_options o;
    // An empty issue box gives 0 here, as toInt does for text that is no number.
    o.start_issue = cb_mlszh_qsq->currentText().toInt();
    o.show_indicator_values = cb_mlszh_showzbz->isChecked();
    o.show_totals = cb_show_total->isChecked();
    // Copied after set_ticks so that the ticks just read are in it. The job works on this copy and
    // not through the pointer into the list.
    const tmlszh_fa scheme = *s;
    // The job reads this snapshot, taken here on the thread that owns work_set.
    const history_snapshot history = history_for_plan_job();
    // On an error, a cancel or a run that did nothing, result_ keeps its former value and the grid
    // is left alone, so the two still match.
    if (!run_tab_analysis(progress, result_,
                          [&](job_control* control) { return run_magic_kill_analysis(history, scheme, o, control); }))
        return;
    show_magic_grid(sg_mlszh, grid_model, result_.grid, magic_kill_cell);
    // A result with a message still has its grid shown, but the method ends before the result
    // buttons are turned on.
    if (result_.message) {
        show_message(*result_.message);
        return;
    }
    set_results_enabled(true);
}

void magic_kill_tab::b_mlszh_historyClick() {
    std::vector<int32_t> numbers;
    for (int i = 0; i < clb_mlszh->count(); ++i)
        if (clb_mlszh->item(i)->checkState() == Qt::Checked) numbers.push_back(i + 1);
    if (numbers.empty()) return;
    std::string plan_list;
    for (int32_t j : numbers) plan_list += (plan_list.empty() ? "" : ",") + std::to_string(j);
    const std::vector<magic_kill_history_row> rows =
        magic_kill_history_rows(result_.grid, result_.walked, static_cast<int32_t>(numbers.size()));
    if (rows.empty()) return;
    ask_magic_series(rows, "魔力杀组合（方案：" + plan_list + "）历史容错情况（即错误个数）");
}

void magic_kill_tab::b_mlszh_addfaClick() {
    // Asked before the dialog opens, so nobody fills in a set that could not be stored. A
    // cancelled dialog returns nothing and leaves the list untouched.
    if (!may_edit_store(predict_xml_store)) return;
    const std::optional<tmlszh_fa> edited = Tf_mlszh_set::run(tmlszh_fa{});
    if (!edited) return;
    list_.add(*edited);
    fill_scheme_names();
    lb_mlszh->setCurrentRow(list_.current());
    fill_plan_lines();
    b_mlszh_startClick();
}

void magic_kill_tab::b_mlszh_modifyfaClick() {
    if (!list_.has_current()) {
        show_message("请先在右边方案列表中选择要修改的方案，再点击修改。");
        return;
    }
    if (!may_edit_store(predict_xml_store)) return;
    const std::optional<tmlszh_fa> edited = Tf_mlszh_set::run(*list_.current_scheme());
    if (!edited) return;
    list_.replace_current(*edited);
    // Only the name can differ in the set list, so one line is rewritten in place and the
    // highlight stays.
    lb_mlszh->item(list_.current())->setText(q(edited->str_fa_name));
    fill_plan_lines();
    b_mlszh_startClick();
}

void magic_kill_tab::b_mlszh_upClick() {
    // may_edit_store stands last, so it is asked only when there is a set that can move up. The
    // plans stay the same, so only the names are refilled and no analysis runs.
    if (!list_.has_current() || list_.current() == 0 || !may_edit_store(predict_xml_store)) return;
    list_.move_up();
    fill_scheme_names();
    lb_mlszh->setCurrentRow(list_.current());
}

void magic_kill_tab::b_mlszh_downClick() {
    // With three sets the last has index 2, and 2 + 1 >= 3 stops the move.
    if (!list_.has_current() || list_.current() + 1 >= list_.count() || !may_edit_store(predict_xml_store)) return;
    list_.move_down();
    fill_scheme_names();
    lb_mlszh->setCurrentRow(list_.current());
}

void magic_kill_tab::b_mlszh_deleteClick() {
    if (!list_.has_current()) return;
    if (!ask_yes_no("是否真的要删除当前方案？", "确认", answer::no)) return;
    if (!may_edit_store(predict_xml_store)) return;
    list_.remove_current();
    fill_scheme_names();
    // After the last set is gone there is nothing to pick, so only the plan lines are emptied.
    // Otherwise the set that list_ now holds as current is highlighted and handled as if clicked.
    if (!list_.has_current()) {
        clb_mlszh->clear();
        return;
    }
    lb_mlszh->setCurrentRow(list_.current());
    lb_mlszhClick();
}

void magic_kill_tab::n_mlszh_clearClick() {
    if (!ask_yes_no("是否真的要清除所有方案？", "确认", answer::no)) return;
    if (!may_edit_store(predict_xml_store)) return;
    list_.clear();
    lb_mlszh->clear();
    clb_mlszh->clear();
}

void magic_kill_tab::N_mlszh_addacloneClick() {
    if (!list_.has_current()) {
        show_message("请先在右边方案列表中选择要克隆的方案，再点击此处。");
        return;
    }
    if (!may_edit_store(predict_xml_store)) return;
    list_.add_clone();
    fill_scheme_names();
    lb_mlszh->setCurrentRow(list_.current());
    // Setting the row emits no click, so the clone's plans and analysis are brought up by hand.
    lb_mlszhClick();
}

void magic_kill_tab::n_mlszh_cloneClick() {
    if (!ask_yes_no("是否真的要将当前彩种的魔力定杀方案克隆到其它所有彩种（其他彩种原有魔力定杀方案将被覆盖）？",
                    "确认", answer::no))
        return;
    try {
        // An error while copying to the other lottery types is shown here and does not leave the
        // slot.
        clone_predict_xml(default_predict_xml_file());
    } catch (const std::exception& e) {
        show_message(e.what());
    }
}

void magic_kill_tab::b_mlszh_yhfaClick() {
    if (!list_.has_current()) {
        show_message(no_scheme_to_optimise_text);
        return;
    }
    show_message(
        "此功能是通过修改魔力杀中的参数来优化当前方案，但仅针对方案中用到魔力杀的那部分项目（不修改公式杀）。优化后，将"
        "影响所有"
        "用到魔力杀的其他方案。");
    // Mode 0 of the dialog yields new method formulas; the set itself is not changed.
    if (tmlszh_fa* s = list_.current_scheme()) {
        if (const auto found = Tf_predict_scfa::run({*s, 0})) {
            try {
                // Saved before the copy in memory is replaced: if saving throws,
                // predict_method_formulas keeps the old formulas, the ones in use until then.
                save_predict_method_formulas(found->method_formulas);
                predict_method_formulas = found->method_formulas;
            } catch (const std::exception& e) {
                show_message(e.what());
            }
        }
    }
    b_mlszh_startClick();
}

void magic_kill_tab::b_mlsz_yhfa_gssClick() {
    if (!list_.has_current()) {
        show_message(no_scheme_to_optimise_text);
        return;
    }
    if (tmlszh_fa* s = list_.current_scheme()) {
        // Mode 1 yields a changed set, which overwrites the current one through the pointer. The
        // store is asked only when the dialog returned something.
        if (const auto found = Tf_predict_scfa::run({*s, 1}); found && may_edit_store(predict_xml_store))
            *s = found->scheme;
        // Must precede the analysis, which would otherwise write the ticks of the old lines into
        // the new set.
        fill_plan_lines();
    }
    b_mlszh_startClick();
}

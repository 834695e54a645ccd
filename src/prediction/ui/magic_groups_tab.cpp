/*
 * Runs one of two group analyses, chosen by the kind given at construction, and shows the result
 * grid with the buttons that use it. startClick reads the boxes, runs the job, keeps the outcome
 * in result_ and draws it; the history and column series are later built from result_. Choosing
 * another entry in a box starts a new run at once. A right click stores the cell under the mouse
 * for the menu's actions. Forming conditions is left to the receivers of two signals.
 */
#include "prediction/ui/magic_groups_tab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "formula/codes/digit_codes.h"
#include "combination/zh_bet_commands.h"
#include "platform/errors.h"
#include "platform/messages.h"
#include "platform/ui/named_widgets.h"
#include "platform/ui/qt_text.h"
#include "prediction/ui/magic_grid_model.h"
#include "prediction/ui/magic_grid_support.h"
#include "prediction/ui/page_progress.h"
#include "shell/dialog_requests.h"
#include "shell/startup_objects.h"
#include "store/lottery_types.h"

namespace {

// The grid's colours: the title row, the three summary rows, the issue, draw and value columns,
// and per scheme its groups. 断组 marks a group holding one of the row's digits; 胆组 puts each
// scheme on its own colour and shows a group with a drawn number in red.
magic_cell_colours groups_cell(bool split, const std::vector<QString>& row, int32_t r, int32_t rows, int32_t c) {
    static const QColor scheme_colors[2] = {QColor(245, 254, 173), QColor(198, 249, 198)};
    const int width = split ? 5 : 4;
    // A scheme takes width columns from column 3 on, and kind is the place within it: for split,
    // columns 3 and 8 have kind 0, otherwise columns 3 and 7 do. Columns before 3 get -1.
    const int kind = c >= 3 ? (c - 3) % width : -1;
    const QString& text = row[static_cast<std::size_t>(c)];
    const QString& drawn = row.size() > 2 ? row[2] : QString();
    if (const std::optional<magic_cell_colours> frame = magic_frame_cell(r, rows, c)) return *frame;
    magic_cell_colours look;
    if (kind == 1) {
        // Without split, columns 3 to 6 belong to the first colour, 7 to 10 to the second and 11
        // to 14 to the first again.
        if (!split) look.background = scheme_colors[((c - 3) / 4) % 2];
        look.foreground = QColor(0, 0, 255);
    } else if (split) {
        // The draw is looked up character by character, at most work_main_count of them: with
        // three main numbers and "385" drawn, the text "1358" is marked and "1246" is not.
        for (int k = 0; k < work_main_count && k < drawn.size(); ++k)
            if (!text.isEmpty() && text.contains(drawn[k])) look.background = QColor(242, 78, 60);
    } else if (kind == 2 || kind == 3) {
        look.background = scheme_colors[((c - 3) / 4) % 2];
        if (kind == 2 && !text.isEmpty()) {
            bool any = false;
            // Whole numbers are compared here, so a drawn "11" does not match "1": the draw "03 11
            // 24" turns "05 11" red and leaves "1 5" black.
            for (const QString& n : text.split(' ', Qt::SkipEmptyParts))
                any = any || drawn.split(' ', Qt::SkipEmptyParts).contains(n);
            if (any) look.foreground = QColor(255, 0, 0);
        }
    }
    return look;
}

constexpr const char* groups_dtj_hint =
    "在图表上右击鼠标弹出菜单，点击“当前方案形成条件”可将当前鼠标所在位置的单个方案形成过滤条件。";

}  // namespace

// dzgs, onlyone and n_sjfx are created only when the kind is not split. Code shared by both kinds
// tests them before use, while the handler of n_sjfx can rely on dzgs.
magic_groups_tab::magic_groups_tab(magic_groups_kind kind, QWidget* parent) : QWidget(parent), kind_(kind) {
    const bool split = kind == magic_groups_kind::split;
    setObjectName(split ? "ts_dz" : "ts_mldz");
    const QString p = split ? "dz" : "mldz";
    grid_model = new magic_grid_model(magic_grid_columns(0));
    grid = make_magic_grid_view("sg_" + p, grid_model, this);

    auto* box = new QGroupBox(this);
    box->setObjectName(split ? "gb_dz" : "GroupBox1");
    qsq = new QComboBox(box);
    qsq->setObjectName("cb_" + p + "_qsq");
    qsq->setMinimumContentsLength(10);
    faz_from = number_range_combo(box, split ? "cb_faz_from" : "cb_mldz_faz_from", 1, 20, 1);
    faz_to = number_range_combo(box, split ? "cb_faz_to" : "cb_mldz_faz_to", 1, 20, split ? 5 : 6);
    start = named_button("开始分析", "b_" + p + "_start", box);
    tjz = named_button("形成条件组", "b_" + p + "_tjz", box);
    history_rc = named_button("历史容错", "b_" + p + "_history_rc", box);
    dtj = named_button("形成单条件", "b_" + p + "_dtj", box);
    auto* row = new QHBoxLayout(box);
    row->addWidget(new QLabel(QStringLiteral("起始期"), box));
    row->addWidget(qsq);
    row->addWidget(new QLabel(QStringLiteral("方案组"), box));
    row->addWidget(faz_from);
    row->addWidget(new QLabel(QStringLiteral("至"), box));
    row->addWidget(faz_to);
    if (!split) {
        dzgs = number_range_combo(box, "cb_mldz_dzgs", 1, 5, 3);
        row->addWidget(new QLabel(QStringLiteral("胆组个数"), box));
        row->addWidget(dzgs);
        onlyone = new QCheckBox(QStringLiteral("重复号不累加"), box);
        onlyone->setObjectName("cb_mldz_onlyone");
        onlyone->setVisible(false);
    }
    for (QWidget* w : {start, tjz, history_rc, dtj}) row->addWidget(w);
    row->addStretch();

    popup = new QMenu(this);
    popup->setObjectName("pm_" + p);
    n_tj = popup->addAction(QStringLiteral("当前方案形成条件"));
    n_tj->setObjectName("n_" + p + "_tj");
    if (!split) {
        n_sjfx = popup->addAction(QStringLiteral("当前列数据分析"));
        n_sjfx->setObjectName("n_mldz_sjfx");
    }

    auto* all = new QVBoxLayout(this);
    all->addWidget(grid, 1);
    all->addWidget(box);
    // The three buttons and the menu actions must exist by now. They stay off until a run has
    // given results to work on.
    set_results_enabled(false);

    connect(start, &QPushButton::clicked, this, &magic_groups_tab::startClick);
    connect(history_rc, &QPushButton::clicked, this, &magic_groups_tab::history_rcClick);
    connect(tjz, &QPushButton::clicked, this, &magic_groups_tab::conditions_requested);
    connect(dtj, &QPushButton::clicked, this, [] { show_message(groups_dtj_hint); });
    // popup_col is read when the action is triggered, so it is the column of the last right click.
    connect(n_tj, &QAction::triggered, this, [this] { emit condition_requested(popup_col); });
    if (n_sjfx) connect(n_sjfx, &QAction::triggered, this, &magic_groups_tab::sjfxClick);
    // activated comes only from a choice by the user, so refilling the issue box in draws_changed
    // starts no analysis.
    for (QComboBox* c : {qsq, faz_from, faz_to}) connect(c, &QComboBox::activated, this, &magic_groups_tab::startClick);
    if (dzgs) connect(dzgs, &QComboBox::activated, this, &magic_groups_tab::startClick);
    if (onlyone) connect(onlyone, &QCheckBox::clicked, this, &magic_groups_tab::startClick);
    connect(grid, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // rowAt and columnAt give -1 where there is no cell, for instance below the last row, so
        // receivers of popup_col must expect -1. popup() returns at once, which is why the cell is
        // kept in members for the later action.
        popup_row = grid->rowAt(at.y());
        popup_col = grid->columnAt(at.x());
        popup->popup(grid->viewport()->mapToGlobal(at));
    });
    draws_changed();
}

void magic_groups_tab::set_results_enabled(bool on) {
    for (QPushButton* b : {tjz, history_rc, dtj}) b->setEnabled(on);
    n_tj->setEnabled(on);
    if (n_sjfx) n_sjfx->setEnabled(on);
}

void magic_groups_tab::draws_changed() {
    qsq->clear();
    for (int32_t r = 1; r <= work_set.record_count(); ++r)
        if (work_set.row(r).fields[0] != forecast_issue) qsq->addItem(QString::number(work_set.row(r).fields[0]));
    // Starts 100 issues before the end: of 250 issues index 150 is chosen, of 60 the first, and an
    // empty list selects nothing.
    qsq->setCurrentIndex(qsq->count() > 0 ? std::max(0, qsq->count() - 100) : -1);
}

magic_group_options magic_groups_tab::options() const {
    magic_group_options o;
    o.start_issue = qsq->currentText().toInt();
    o.from = faz_from->currentText().toInt();
    o.to = faz_to->currentText().toInt();
    if (dzgs) o.group_size = dzgs->currentText().toInt();
    if (onlyone) o.count_once = onlyone->isChecked();
    o.lotto = lottery_types[cur_lottery_type].lotto_style == 1;
    return o;
}

void magic_groups_tab::startClick() {
    const magic_group_options o = options();
    // The job reads this snapshot, taken here on the thread that owns work_set.
    const history_snapshot history = history_for_plan_job();
    // The job borrows history and o by reference, so both must outlive it. When the run gives
    // false, this function leaves the grid and the buttons as they are.
    if (!run_tab_analysis(progress, result_, [&](job_control* control) {
            return kind_ == magic_groups_kind::split ? run_magic_split_analysis(history, o, control)
                                                     : run_magic_fixed_analysis(history, o, control);
        }))
        return;
    const bool split = kind_ == magic_groups_kind::split;
    show_magic_grid(grid, grid_model, result_.grid,
                    [split](const std::vector<QString>& row, int32_t r, int32_t rows, int32_t c) {
                        return groups_cell(split, row, r, rows, c);
                    });
    if (result_.message) {
        show_message(*result_.message);
        return;
    }
    set_results_enabled(true);
}

void magic_groups_tab::history_rcClick() {
    const bool split = kind_ == magic_groups_kind::split;
    const int32_t from = faz_from->currentText().toInt();
    const int32_t to = faz_to->currentText().toInt();
    const std::vector<magic_kill_history_row> rows =
        split ? magic_split_history_rows(result_.grid, result_.walked, from, to)
              : magic_fixed_history_rows(result_.grid, result_.walked, from, to);
    // ask_magic_series takes the smallest and the largest error count, which do not exist for an
    // empty list.
    if (rows.empty()) return;
    const std::string range = "(方案" + faz_from->currentText().toStdString() + "至方案" +
                              faz_to->currentText().toStdString() + ")历史容错情况(即错误个数)";
    // With 3 in the size box and schemes 1 to 6 the caption begins "3码胆组(方案1至方案6)". dzgs is
    // touched only when the kind is not split.
    ask_magic_series(rows, split ? "断组方案组" + range : dzgs->currentText().toStdString() + "码胆组" + range);
}

void magic_groups_tab::sjfxClick() {
    const int32_t from = faz_from->currentText().toInt();
    // No value means that the clicked column is refused and the user is told so; a series without
    // rows ends silently.
    const auto series = magic_fixed_column_series(result_.grid, result_.walked, from, result_.schemes, popup_col);
    if (!series) {
        show_message(magic_column_refusal);
        return;
    }
    if (series->rows.empty()) return;
    const std::string caption = dzgs->currentText().toStdString() + "码胆组(方案" + std::to_string(series->scheme) +
                                ")" + (series->status ? "方案状态(0代表错误，1代表正确)" : "命中个数");
    ask_magic_series(series->rows, caption);
}

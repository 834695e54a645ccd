/*
 * Edits the filter conditions for the second-zone numbers and shows the resulting pairs. The
 * lasting state is kept outside the widgets, in sub_page() and the window's model. read_controls()
 * copies the tolerance boxes and the total's range into it, an action works on it, and refresh()
 * writes the page back from it. Since refresh() overwrites the widgets, a handler that needs their
 * input has to call read_controls() first.
 */
#include "combination/ui/second_zone_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <optional>
#include <utility>

#include "combination/extra_zone_pages.h"
#include "combination/ui/extra_zone_widgets.h"
#include "combination/ui/tf_zh.h"
#include "combination/ui/zh_frame_registry.h"
#include "combination/zh_bet_commands.h"
#include "combination/zh_model.h"
#include "platform/ui/named_widgets.h"
#include "store/lottery_types.h"
#include "shell/ui/tf_xgzh.h"

using namespace extra_zone_ui;

namespace {
// One row for each condition, holding the object names of its tick box, value edit, tolerance box
// and button. The row index also selects the entry in sub_condition_names, in the state's conds
// and in extra_cond_values(), so the rows cannot be reordered alone.
constexpr const char* cond_names[5][4] = {{"cb_f_num1", "e_f_num1", "cb_f_num1rc", "b_f_num1"},
                                          {"cb_f_num2", "e_f_num2", "cb_f_num2rc", "b_f_num2"},
                                          {"cb_f_aver", "e_f_aver", "cb_f_averrc", "b_f_aver"},
                                          {"cb_f_hz", "e_f_hz", "cb_f_hzrc", "b_f_hz"},
                                          {"cb_f_cz", "e_f_cz", "cb_f_czrc", "b_f_cz"}};

// The mask of m second-zone numbers, as of k main numbers.
std::string extra_mask() { return bet_entry_mask(work_extra_count); }
}  // namespace

second_zone_page::second_zone_page(Tf_zh& window, QWidget* parent)
    : QWidget(parent), window_(window), model_(window.model()) {
    setObjectName("second_zone_page");
    // The memos are the one part of the page that follows notices from the model; the rest changes
    // through refresh().
    subscription_ = model_.subscribe([this](unsigned changes) {
        if (changes & zh_changed::controls) show_number_memos();
    });
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName("pc_fqgl");
    QWidget* regular = make_conditions();
    regular->setObjectName("ts_fqgl_cg");
    tabs->addTab(regular, "常规条件");
    // The helper makes the list widget and hands it back through lb_fqgl_selfzb, which refresh()
    // fills.
    tabs->addTab(custom_list_tab("ts_fqgl_selfzb", "lb_fqgl_selfzb", "b_fqgl_selfzb_", lb_fqgl_selfzb,
                                 [this](int button, int line) {
                                     read_controls();
                                     custom_list_action(window_.model(), zh_list::extra, button, line);
                                     refresh();
                                 }),
                 "自定义指标");

    QHBoxLayout* total =
        make_tolerance_row("fqgl_rcnum", this, cb_fqgl_rcnum, combo_fqgl_rcnum_from, combo_fqgl_rcnum_to);
    // The read stores the new tick, and refresh() then enables or disables the two bounds to match
    // it.
    connect(cb_fqgl_rcnum, &QCheckBox::clicked, this, [this] {
        read_controls();
        refresh();
    });

    m_fqkxhm = two_line_memo("m_fqkxhm", this);
    m_fqdm = two_line_memo("m_fqdm", this);
    QPushButton* b_fqkxhm = button("副区可选号码  ", "b_fqkxhm", this);
    QPushButton* b_fqdm = button("副区胆码", "b_fqdm", this);
    // The window's number chooser, registered at the buttons' commands.
    for (const auto& [b, command] :
         {std::pair{b_fqkxhm, zh_command_id::b_fqkxhm}, std::pair{b_fqdm, zh_command_id::b_fqdm}}) {
        connect(b, &QPushButton::clicked, this, [this, command] {
            // The command is looked up at the click, so one registered after the page was built is
            // found too. If there is none, the click just refreshes the page.
            if (const zh_command* run = zh_commands().find(command)) (*run)(window_);
            refresh();
        });
    }
    // Mouse events of a scroll area go to its viewport; a filter on the memo itself would miss the
    // release that eventFilter() waits for.
    m_fqkxhm->viewport()->installEventFilter(this);
    m_fqdm->viewport()->installEventFilter(this);
    auto* numbers = new QGridLayout;
    numbers->addWidget(b_fqkxhm, 0, 0);
    numbers->addWidget(m_fqkxhm, 0, 1);
    numbers->addWidget(b_fqdm, 1, 0);
    numbers->addWidget(m_fqdm, 1, 1);

    QPushButton* b_fqgl_reset = button("重置", "b_fqgl_reset", this);
    QPushButton* b_fqgl_start = button("开始过滤 ", "b_fqgl_start", this);
    QPushButton* b_savefq = button("保存条件  ", "b_savefq", this);
    QPushButton* b_loadfq = button("  载入条件  ", "Button4", this);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {b_fqgl_reset, b_fqgl_start, b_savefq, b_loadfq}) buttons->addWidget(b);
    buttons->addStretch(1);
    // The controls are not read here, nor when loading: refresh() replaces what they show with the
    // state as the action left it.
    connect(b_fqgl_reset, &QPushButton::clicked, this, [this] {
        sub_page().reset(window_.model());
        refresh();
    });
    connect(b_fqgl_start, &QPushButton::clicked, this, [this] {
        read_controls();
        sub_page().b_fqgl_startClick(window_.model());
        // An empty caption leaves the window's title as it is.
        if (!sub_page().window_caption.empty()) window_.setWindowTitle(q(sub_page().window_caption));
        refresh();
    });
    connect(b_savefq, &QPushButton::clicked, this, [this] {
        // Saving takes no input from the widgets, so the state has to be brought up to date first.
        read_controls();
        sub_page().b_savefqClick(window_.model());
    });
    connect(b_loadfq, &QPushButton::clicked, this, [this] {
        sub_page().b_loadfqClick(window_.model());
        refresh();
    });

    auto* left = new QVBoxLayout;
    left->addWidget(tabs, 1);
    left->addLayout(total);
    left->addLayout(numbers);
    left->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 3);
    layout->addWidget(make_grid(), 2);
    // Comes last because it writes to the widgets made by make_conditions() and make_grid().
    refresh();
}

QWidget* second_zone_page::make_conditions() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->addWidget(new QLabel("设置", page), 0, 1);
    grid->addWidget(new QLabel("容错", page), 0, 3);
    for (int i = 0; i < 5; ++i) {
        cond_on[i] = check_box(sub_condition_names[static_cast<std::size_t>(i)], cond_names[i][0], page);
        cond_edit[i] = new QLineEdit(page);
        cond_edit[i]->setObjectName(QString::fromLatin1(cond_names[i][1]));
        // The values change through the button's picker alone; the edit just displays them.
        cond_edit[i]->setReadOnly(true);
        cond_rc[i] = check_box("", cond_names[i][2], page);
        cond_button[i] = ellipsis_button(cond_names[i][3], page);
        grid->addWidget(cond_on[i], i + 1, 0);
        grid->addWidget(cond_edit[i], i + 1, 1);
        grid->addWidget(cond_button[i], i + 1, 2);
        grid->addWidget(cond_rc[i], i + 1, 3);
        connect(cond_button[i], &QPushButton::clicked, this, [this, i] {
            read_controls();
            pick_extra_values(i);
            refresh();
        });
        // read_controls() does not take the on flags, so they reach the state here through
        // set_condition(). The read before it keeps the tolerance ticks, which refresh() would
        // otherwise overwrite.
        connect(cond_on[i], &QCheckBox::clicked, this, [this, i](bool on) {
            read_controls();
            sub_page().state.set_condition(i, on);
            refresh();
        });
        // Nothing else on the page depends on a tolerance tick, so no refresh is needed.
        connect(cond_rc[i], &QCheckBox::clicked, this, [this] { read_controls(); });
    }
    // The headings take row 0 and the five conditions rows 1 to 5; the empty row 6 takes up the
    // spare height.
    grid->setRowStretch(6, 1);
    grid->setColumnStretch(1, 1);
    return page;
}

QWidget* second_zone_page::make_grid() {
    auto* box = new QWidget(this);
    sg_fqresult = zone_grid("sg_fqresult", box);
    l_fqgl_tzresult = new QLabel(box);
    l_fqgl_tzresult->setObjectName("l_fqgl_tzresult");
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(sg_fqresult, 1);
    layout->addWidget(l_fqgl_tzresult);

    pm_fqgl_result = new QMenu(this);
    pm_fqgl_result->setObjectName("pm_fqgl_result");
    // Adds a menu entry whose action is followed by a refresh, also when the user cancelled an
    // editor. The function is copied into the connection and runs long after make_grid() has
    // returned.
    const auto entry = [this](const char* caption, const char* name, auto&& f) {
        QAction* a = pm_fqgl_result->addAction(QString::fromUtf8(caption));
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, [this, f] {
            f();
            refresh();
        });
    };
    // Capturing m by reference binds to the object that sub_page() returned, not to this local
    // name, so the entries depend on that object staying alive as long as the menu.
    sub_page_model& m = sub_page();
    entry("加到预测区", "n_fqgl_addycq", [this, &m] { m.n_fqgl_addycqClick(selected_row()); });
    // This entry acts on blue_page(), unlike the others, which work on sub_page().
    entry("清除预测区", "n_fqgl_clearycq", [] { blue_page().n_lhgl_2Click(); });
    pm_fqgl_result->addSeparator();
    entry("保存组号", "n_fqgl_savezh", [&m] { m.n_fqgl_savezhClick(); });
    entry("载入组号", "n_fqgl_loadzh", [&m] { m.n_fqgl_loadzhClick(); });
    pm_fqgl_result->addSeparator();
    entry("添加组号", "n_fqgl_addzh", [this, &m] {
        if (const auto typed = edit_pair("", "")) m.n_fqgl_addzhClick(*typed);
    });
    entry("删除组号", "n_fqgl_deletzh", [this, &m] { m.n_fqgl_deletzhClick(selected_row()); });
    entry("修改组号", "n_fqgl_modifyzh", [this, &m] {
        const int32_t row = selected_row();
        // Row 0 is the heading and pairs count from 1: with 3 pairs, rows 1 to 3 can be edited.
        // The test comes before extra_result() is asked for the row's text.
        if (row < 1 || row > extra_result_count()) {
            m.n_fqgl_modifyzhClick(row, "");  // the message
            return;
        }
        if (const auto typed = edit_pair("修改副区组号", pair_entry_text(extra_result(row), work_extra_count)))
            m.n_fqgl_modifyzhClick(row, *typed);
    });
    // A scroll area gives this position in its viewport's coordinates, so the viewport has to map
    // it; the table's own mapping would be off by its frame.
    connect(sg_fqresult, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { pm_fqgl_result->popup(sg_fqresult->viewport()->mapToGlobal(at)); });
    return box;
}

// Opens the shared draw editor with the issue and main fields hidden and returns the second-zone
// text. An empty caption keeps the request's default one. A cancelled editor gives nullopt, which
// callers can tell from an accepted empty text.
std::optional<std::string> second_zone_page::edit_pair(const std::string& caption, const std::string& text) {
    draw_edit_request request;
    if (!caption.empty()) request.caption = caption;
    request.show_issue = false;
    request.show_main = false;
    request.extra_mask = extra_mask();
    request.texts.extra = text;
    const auto typed = Tf_xgzh::run(request);
    if (!typed) return std::nullopt;
    return typed->extra;
}

bool second_zone_page::eventFilter(QObject* watched, QEvent* event) {
    // A click on a memo fires its button.
    if (event->type() == QEvent::MouseButtonRelease) {
        const std::optional<zh_command_id> command = watched == m_fqkxhm->viewport() ? zh_command_id::b_fqkxhm
                                                     : watched == m_fqdm->viewport() ? zh_command_id::b_fqdm
                                                                                     : std::optional<zh_command_id>{};
        if (command) {
            if (const zh_command* run = zh_commands().find(*command)) (*run)(window_);
            refresh();
            // The release is used up here and does not reach the memo.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

int32_t second_zone_page::selected_row() const { return selected_zone_row(sg_fqresult); }

// Takes over the tolerance ticks and the total's tick and range. The on flags are set in their own
// handler and the value edits are read-only, so neither is read here.
void second_zone_page::read_controls() {
    sub_page_state& s = sub_page().state;
    for (std::size_t i = 0; i < 5; ++i) s.conds[i].tolerance = cond_rc[i]->isChecked();
    s.total.on = cb_fqgl_rcnum->isChecked();
    s.total.from = combo_fqgl_rcnum_from->currentText().toStdString();
    s.total.to = combo_fqgl_rcnum_to->currentText().toStdString();
}

// The subscribed function writes to the page's memos, so it must be removed before they are gone.
second_zone_page::~second_zone_page() { model_.unsubscribe(subscription_); }

void second_zone_page::show_number_memos() {
    m_fqkxhm->setPlainText(q(model_.controls().m_fqkxhm));
    m_fqdm->setPlainText(q(model_.controls().m_fqdm));
}

// Rewrites the page from the stored state. The tick boxes are connected by clicked, which
// setChecked() does not send, so no handler runs in turn.
void second_zone_page::refresh() {
    const sub_page_model& page = sub_page();
    const sub_page_state& s = page.state;
    for (std::size_t i = 0; i < 5; ++i) {
        cond_on[i]->setChecked(s.conds[i].on);
        // The values come from extra_cond_values(), not from the state, under the same index.
        cond_edit[i]->setText(q(values_text(extra_cond_values()[i])));
        cond_rc[i]->setChecked(s.conds[i].tolerance);
        // Switching a condition off disables its tolerance box but keeps the stored tick, which
        // shows again as it was.
        cond_rc[i]->setEnabled(s.conds[i].on);
        cond_button[i]->setEnabled(s.conds[i].on);
    }
    cb_fqgl_rcnum->setChecked(s.total.on);
    combo_fqgl_rcnum_from->setCurrentText(q(s.total.from));
    combo_fqgl_rcnum_to->setCurrentText(q(s.total.to));
    combo_fqgl_rcnum_from->setEnabled(s.total.on);
    combo_fqgl_rcnum_to->setEnabled(s.total.on);
    show_number_memos();
    lb_fqgl_selfzb->clear();
    for (const std::string& line : window_.model().lines(zh_list::extra)) lb_fqgl_selfzb->addItem(q(line));

    // The extra row is the heading: 4 pairs make 5 rows. Column 0 is the label and columns 1 and 2
    // are the pair's elements 0 and 1, so row 2, column 1 shows the first number of pair 2.
    show_zone_grid(sg_fqresult, extra_result_count() + 1, 3, [](int r, int c) -> std::string {
        if (r == 0) return sub_page_model::grid_headers().at(static_cast<std::size_t>(c));
        if (r > extra_result_count()) return {};
        if (c == 0) return "第" + std::to_string(r) + "条";
        return format_ball_number(extra_result(r)[static_cast<std::size_t>(c - 1)]);
    });
    l_fqgl_tzresult->setText(q(page.result_label));
}

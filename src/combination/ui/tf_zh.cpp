/*
 * Shows the combination window as a view over the model from zh_window_model(). The constructor
 * builds the tabs from zh_tab_table(), subscribes to the model, runs FormCreate() and draws
 * everything once. Input writes to model_.controls(), calls a model method or runs a command; the
 * model reports changes through the subscription, whose bit mask tells refresh() whether to redraw
 * controls, tabs or bets. Redrawing the controls blocks the signals that would feed model values
 * back as input. Tab contents come from registered factories, and fill_tab() keeps the pages by
 * name for later lookups.
 */
#include "combination/ui/extra_zone_widgets.h"
#include "combination/ui/tf_zh.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QItemSelectionModel>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <map>
#include <optional>

#include "combination/ui/bet_grid_model.h"
#include "combination/ui/zh_frame_registry.h"
#include "combination/zh_model.h"
#include "platform/errors_shown.h"
#include "store/lottery_types.h"
#include "platform/errors.h"
#include "platform/messages.h"
#include "shell/messages_ids.h"
#include "shell/ui/draw_grid_model.h"
#include "platform/ui/named_widgets.h"
#include "platform/ui/qt_text.h"

namespace {}  // namespace

Tf_zh::Tf_zh(QWidget* owner) : QWidget(owner), model_(zh_window_model()) {
    setObjectName("f_zh");
    setWindowTitle("vava");

    p_hmzh = named(new QTabWidget(this), "p_hmzh");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(p_hmzh);

    // Table order becomes tab order. Sub-pages are skipped here because make_filter_page() puts
    // them into the inner tab widget. The ts_zqgl page arrives complete from that method, while
    // the other pages start empty and are filled by fill_tab().
    for (const zh_tab_def& t : zh_tab_table()) {
        if (t.sub_page) continue;
        QWidget* page = t.name == "ts_zqgl" ? make_filter_page() : new QWidget;
        page->setObjectName(q(t.name));
        p_hmzh->addTab(page, q(t.caption));
        if (t.name == "ts_zqgl")
            ts_zqgl = page;
        else
            fill_tab(page, q(t.name));
    }
    // fill_tab() enters the pages in tab_pages_, so these lookups have to come after the loop.
    ts_lhgl = tab_pages_["ts_lhgl"];
    ts_fqgl = tab_pages_["ts_fqgl"];
    ts_sqzh = tab_pages_["ts_sqzh"];
    // Connected only after the loop: the first tab added becomes current at once, and that change
    // would otherwise reach the model as if the user had picked the page.
    connect(p_hmzh, &QTabWidget::currentChanged, this, [this](int index) {
        if (QWidget* w = p_hmzh->widget(index)) model_.note_shown_page(w->objectName().toStdString());
    });

    pm_gl = make_menu("pm_gl", pm_gl_entries());
    pm_result = make_menu("pm_result", pm_result_entries());

    // refresh() touches widgets from all over the window, so the subscription waits until the
    // tabs, options, grid and menus exist. The full refresh at the end draws the starting state
    // whatever FormCreate() reported.
    subscription_ = model_.subscribe([this](unsigned changes) { refresh(changes); });
    guarded([this] { model_.FormCreate(); });
    refresh(zh_changed::everything);
}

// The subscribed lambda holds this, so it must leave the model before the window is gone.
Tf_zh::~Tf_zh() { model_.unsubscribe(subscription_); }

// Called from the constructor's tab loop. It builds the inner tabs with the options below them on
// the left and the bet list on the right, sharing the width 3 to 2.
QWidget* Tf_zh::make_filter_page() {
    auto* page = new QWidget;
    PageControl2 = named(new QTabWidget(page), "PageControl2");
    for (const zh_tab_def& t : zh_tab_table()) {
        if (!t.sub_page) continue;
        auto* sub = new QWidget;
        sub->setObjectName(q(t.name));
        // A hidden sub-tab is still added and filled, then only made invisible. It therefore has
        // its widgets and its entry in tab_pages_ like the others.
        const int at = PageControl2->addTab(sub, q(t.caption));
        PageControl2->setTabVisible(at, !t.hidden);
        fill_tab(sub, q(t.name));
    }
    // As with the outer tabs, connecting after the loop keeps the first addTab() from being
    // reported as a choice of the user.
    connect(PageControl2, &QTabWidget::currentChanged, this, [this](int index) {
        if (QWidget* w = PageControl2->widget(index)) model_.note_shown_subtab(w->objectName().toStdString());
    });

    auto* left = new QVBoxLayout;
    left->addWidget(PageControl2, 1);
    left->addWidget(make_options());

    auto* row = new QHBoxLayout(page);
    row->setContentsMargins(4, 4, 4, 4);
    row->addLayout(left, 3);
    row->addWidget(make_bet_list(), 2);
    return page;
}

// Builds the option controls and wires them one way, from widget to model. The way back is
// refresh_controls(), so a new control that shows model state needs a line there, and a signal
// blocker if its signal also fires on changes made by code.
QWidget* Tf_zh::make_options() {
    auto* box = new QWidget;

    m_zqkxhm = extra_zone_ui::two_line_memo("m_zqkxhm", box);
    b_zqkxhm = button("可选号码", "b_zqkxhm", box);
    m_zqdm = extra_zone_ui::two_line_memo("m_zqdm", box);
    b_zqdm = button("红号胆码", "b_zqdm", box);
    connect(b_zqkxhm, &QPushButton::clicked, this, [this] { run_command(zh_command_id::b_zqkxhm); });
    connect(b_zqdm, &QPushButton::clicked, this, [this] { run_command(zh_command_id::b_zqdm); });
    // A click on a memo does what its button does.
    m_zqkxhm->viewport()->installEventFilter(this);
    m_zqdm->viewport()->installEventFilter(this);

    cb_glqh = named(new QComboBox(box), "cb_glqh");
    cb_glqh->setEditable(true);
    cb_glqh->setMinimumContentsLength(9);
    // For an editable box this signal covers both typing and picking from the list.
    connect(cb_glqh, &QComboBox::currentTextChanged, this,
            [this](const QString& text) { model_.controls().cb_glqh_text = text.toStdString(); });

    gb_zhstyle = named(new QGroupBox("组号类型", box), "gb_zhstyle");
    rb_cgzh = named(new QRadioButton("常规组号", gb_zhstyle), "rb_cgzh");
    rb_jxzh = named(new QRadioButton("机选组号", gb_zhstyle), "rb_jxzh");
    me_jxzh = named(new QLineEdit(gb_zhstyle), "me_jxzh");
    // The validator keeps the text to whole numbers from 0 to 999999, but an empty text counts as
    // unfinished rather than wrong, so the model can still receive an empty string.
    me_jxzh->setValidator(new QIntValidator(0, 999999, me_jxzh));
    me_jxzh->setMaximumWidth(60);
    rb_xzjz = named(new QRadioButton("旋转矩阵", gb_zhstyle), "rb_xzjz");
    rb_xzjz->hide();
    cb_xzjz = named(new QComboBox(gb_zhstyle), "cb_xzjz");
    cb_xzjz->addItems({"中六保五", "中五保五", "中五保四", "中六保四", "中四保四"});
    cb_xzjz->hide();
    auto* style_row = new QHBoxLayout(gb_zhstyle);
    for (QWidget* w : std::initializer_list<QWidget*>{rb_cgzh, rb_jxzh, me_jxzh, rb_xzjz, cb_xzjz})
        style_row->addWidget(w);
    style_row->addStretch();
    const auto pick = [this](QRadioButton* rb, zh_pick_kind kind) {
        // A switch between two radio buttons emits toggled twice. Going from rb_cgzh to rb_jxzh
        // gives "off" from the first and "on" from the second; only the "on" is passed, so the
        // model hears of each switch once.
        connect(rb, &QRadioButton::toggled, this, [this, kind](bool on) {
            if (on) model_.select_pick_kind(kind);
        });
    };
    pick(rb_cgzh, zh_pick_kind::regular);
    pick(rb_jxzh, zh_pick_kind::random);
    pick(rb_xzjz, zh_pick_kind::matrix);
    connect(me_jxzh, &QLineEdit::textEdited, this,
            [this](const QString& text) { model_.controls().me_jxzh_text = text.toStdString(); });

    gb_tzstyle = named(new QGroupBox("投注类型", box), "gb_tzstyle");
    auto* tz_row = new QHBoxLayout(gb_tzstyle);
    for (const auto& [caption, name] : {std::pair{"单选", "rb_dx"}, std::pair{"组选", "rb_zx"},
                                        std::pair{"组六", "rb_z6"}, std::pair{"组三", "rb_z3"}}) {
        auto* rb = named(new QRadioButton(QString::fromUtf8(caption), gb_tzstyle), name);
        // name is a plain char pointer, so == on it would compare addresses; the string_view
        // compares the letters.
        rb->setChecked(std::string_view(name) == "rb_dx");
        tz_row->addWidget(rb);
        connect(rb, &QRadioButton::clicked, this, [this] { model_.tzstyle_clicked(); });
    }
    gb_tzstyle->hide();

    cb_nothistory = named(new QCheckBox("不允许所有主号与历史完全相同", box), "cb_nothistory");
    cb_notequaldist = named(new QCheckBox("去除等间距组合", box), "cb_notequaldist");
    cb_specnext = named(new QCheckBox("去除特殊连号(两组三连号;三组二连号;四连号以上)", box), "cb_specnext");
    cb_rcnumlimit = named(new QCheckBox(box), "cb_rcnumlimit");
    combo_rcnum_from = named(new QComboBox(box), "combo_rcnum_from");
    combo_rcnum_to = named(new QComboBox(box), "combo_rcnum_to");
    // Filling the boxes changes their current text, so the signal is connected last. Otherwise
    // read_controls() would run while the window is still being built and overwrite the model's
    // values with the boxes' first entries.
    for (QComboBox* c : {combo_rcnum_from, combo_rcnum_to}) {
        add_numbers(c, 0, 100);
        c->setEditable(true);
        connect(c, &QComboBox::currentTextChanged, this, [this] { read_controls(); });
    }
    for (QCheckBox* c : {cb_nothistory, cb_notequaldist, cb_specnext})
        connect(c, &QCheckBox::toggled, this, [this] { read_controls(); });
    connect(cb_rcnumlimit, &QCheckBox::toggled, this, [this](bool on) { model_.cb_rcnumlimitClick(on); });

    b_filter = button("常规过滤 ", "b_filter", box);
    b_contfilter = button("继续过滤", "b_contfilter", box);
    b_xzsgl = button("过滤后机选", "b_xzsgl", box);
    b_gl = button("过滤操作", "b_gl", box);
    connect(b_filter, &QPushButton::clicked, this, [this] { guarded([this] { model_.b_filterClick(); }); });
    // Runs the same model method as b_filter, and the call does not say which button was pressed.
    // The two captions and the enabled state of this button come from the model in
    // refresh_controls().
    connect(b_xzsgl, &QPushButton::clicked, this, [this] { guarded([this] { model_.b_filterClick(); }); });
    connect(b_contfilter, &QPushButton::clicked, this, [this] { guarded([this] { model_.b_contfilterClick(); }); });
    // pressed opens the menu on mouse down, without waiting for the release. pm_gl is created
    // later in the constructor than this button, which works because the lambda reads the member
    // only when it runs.
    connect(b_gl, &QPushButton::pressed, this, [this] { pm_gl->popup(b_gl->mapToGlobal(b_gl->rect().bottomLeft())); });

    auto* numbers = new QGridLayout;
    numbers->addWidget(m_zqkxhm, 0, 0);
    numbers->addWidget(b_zqkxhm, 0, 1);
    numbers->addWidget(m_zqdm, 1, 0);
    numbers->addWidget(b_zqdm, 1, 1);

    auto* issue_row = new QHBoxLayout;
    issue_row->addWidget(new QLabel("设置过滤期号：", box));
    issue_row->addWidget(cb_glqh);
    issue_row->addWidget(gb_zhstyle, 1);
    issue_row->addWidget(gb_tzstyle);

    // The long caption of cb_specnext takes a row of its own, so the pane stays narrow.
    auto* checks = new QGridLayout;
    checks->addWidget(cb_nothistory, 0, 0);
    checks->addWidget(cb_notequaldist, 0, 1);
    checks->addWidget(cb_specnext, 1, 0, 1, 2);
    // Column 2 holds nothing and takes the spare width, so the check boxes stay together on the
    // left.
    checks->setColumnStretch(2, 1);

    auto* run_row = new QHBoxLayout;
    run_row->addWidget(cb_rcnumlimit);
    run_row->addWidget(combo_rcnum_from);
    run_row->addWidget(new QLabel("<= 总容错 <=", box));
    run_row->addWidget(combo_rcnum_to);
    run_row->addStretch();
    for (QPushButton* b : {b_filter, b_contfilter, b_xzsgl, b_gl}) run_row->addWidget(b);

    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 0);
    v->addLayout(numbers);
    v->addLayout(issue_row);
    v->addLayout(checks);
    v->addLayout(run_row);
    return box;
}

// Builds the result side: summary label, grid and paging buttons. The paging handlers only call
// the model; drawing the new page is left to refresh_bets().
QWidget* Tf_zh::make_bet_list() {
    auto* box = new QWidget;
    l_zhgl_tzresult = named(new QLabel("投注结果：", box), "l_zhgl_tzresult");
    b_result = button("结果处理", "b_result", box);
    connect(b_result, &QPushButton::pressed, this,
            [this] { pm_result->popup(b_result->mapToGlobal(b_result->rect().bottomLeft())); });

    sg_zqresult = named(new QTableView(box), "sg_zqresult");
    // setModel() and setItemDelegate() do not take ownership, so the view is passed as parent to
    // both objects and deletes them with itself.
    grid_model = new bet_grid_model(model_, sg_zqresult);
    sg_zqresult->setModel(grid_model);
    sg_zqresult->setItemDelegate(new draw_grid_delegate(sg_zqresult));
    sg_zqresult->verticalHeader()->hide();
    // Row height follows the font: a font 16 pixels high gives rows of 24.
    sg_zqresult->verticalHeader()->setDefaultSectionSize(QFontMetrics(sg_zqresult->font()).height() + 8);
    sg_zqresult->setSelectionBehavior(QAbstractItemView::SelectRows);
    sg_zqresult->setSelectionMode(QAbstractItemView::SingleSelection);
    sg_zqresult->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sg_zqresult->horizontalHeader()->setStyleSheet(
        "QHeaderView::section { background-color: rgb(255, 203, 179); color: black; }");
    sg_zqresult->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scroll area Qt gives this position in viewport coordinates, so it is mapped through
    // the viewport; mapping it through the view would shift the menu by the header's height.
    connect(sg_zqresult, &QTableView::customContextMenuRequested, this,
            [this](const QPoint& at) { pm_result->popup(sg_zqresult->viewport()->mapToGlobal(at)); });

    l_zh_pageinfo = named(new QLabel("第0页/ 0页", box), "l_zh_pageinfo");
    b_zh_firstpage = button("首页", "b_zh_firstpage", box);
    b_zh_priorpage = button("上页", "b_zh_priorpage", box);
    b_zh_nextpage = button("下页", "b_zh_nextpage", box);
    b_zh_lastpage = button("尾页", "b_zh_lastpage", box);
    connect(b_zh_firstpage, &QPushButton::clicked, this, [this] { model_.first_page(); });
    connect(b_zh_priorpage, &QPushButton::clicked, this, [this] { model_.prior_page(); });
    connect(b_zh_nextpage, &QPushButton::clicked, this, [this] { model_.next_page(); });
    connect(b_zh_lastpage, &QPushButton::clicked, this, [this] { model_.last_page(); });

    auto* top = new QHBoxLayout;
    top->addWidget(l_zhgl_tzresult, 1);
    top->addWidget(b_result);
    auto* paging = new QHBoxLayout;
    paging->addWidget(l_zh_pageinfo, 1);
    for (QPushButton* b : {b_zh_firstpage, b_zh_priorpage, b_zh_nextpage, b_zh_lastpage}) paging->addWidget(b);

    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 0);
    v->addLayout(top);
    v->addWidget(sg_zqresult, 1);
    v->addLayout(paging);
    return box;
}

// Builds a menu from a flat list in which an entry may name the submenu it belongs to. The entry
// heading a submenu must come before its children: for a name not yet entered, submenus[] yields a
// null pointer, which the next lines would use.
QMenu* Tf_zh::make_menu(const char* name, const std::vector<zh_menu_entry>& entries) {
    auto* menu = named(new QMenu(this), name);
    std::map<std::string_view, QMenu*> submenus;
    for (const zh_menu_entry& e : entries) {
        QMenu* into = e.submenu.empty() ? menu : submenus[e.submenu];
        if (e.name == "-") {
            into->addSeparator();
            continue;
        }
        // No flag marks a submenu head; an entry is one if some entry gives its name as submenu.
        // Names must not be empty, since an empty name would match the empty submenu field of the
        // top-level entries.
        const bool heads_a_submenu =
            std::any_of(entries.begin(), entries.end(), [&e](const zh_menu_entry& o) { return o.submenu == e.name; });
        if (heads_a_submenu) {
            QMenu* sub = into->addMenu(q(e.caption));
            sub->setObjectName(q(e.name));
            submenus[e.name] = sub;
            continue;
        }
        QAction* a = into->addAction(q(e.caption));
        a->setObjectName(q(e.name));
        // The visible flag is read for plain actions only; separators and submenu heads have left
        // the loop body by now.
        a->setVisible(e.visible);
        // An entry whose name has no command still appears in the menu but is connected to
        // nothing.
        if (const std::optional<zh_command_id> command = zh_command_of(e.name))
            connect(a, &QAction::triggered, this, [this, id = *command] { run_command(id); });
    }
    return menu;
}

// The page is recorded before the factory is looked up, so tab_page() finds it even when no
// content is made. A name missing from the table and a tab without a factory end the same way: the
// run is noted and the page stays blank. A factory that returns null leaves the page blank without
// a note.
void Tf_zh::fill_tab(QWidget* page, const QString& name) {
    tab_pages_[name] = page;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    const auto& tabs = zh_tab_table();
    const auto tab = std::find_if(tabs.begin(), tabs.end(), [&](const zh_tab_def& t) { return q(t.name) == name; });
    if (const zh_tab_factory* make = tab == tabs.end() ? nullptr : zh_tab_widgets().find(tab->id)) {
        if (QWidget* content = (*make)(*this, page)) layout->addWidget(content);
    } else {
        note_unregistered_run("zh_tab", name.toStdString());
    }
}

// Gives null for an unknown name; refresh_tabs() relies on this when the model's active sub-tab
// has no page.
QWidget* Tf_zh::tab_page(const QString& name) const {
    const auto it = tab_pages_.find(name);
    return it == tab_pages_.end() ? nullptr : it->second;
}

// Returns the row counted from 1, with 0 for no selection, so the top row gives 1. The current
// index can outlive the selection, for instance after the selection is cleared, so being current
// is not enough.
int Tf_zh::selected_grid_row() const {
    const QModelIndex current = sg_zqresult->currentIndex();
    if (!current.isValid() || !sg_zqresult->selectionModel()->isRowSelected(current.row(), {})) return 0;
    return current.row() + 1;
}

// Buttons, memo clicks and menu entries meet here, so their errors are handled by guarded() in one
// place. The window passes itself along for the command to work on.
void Tf_zh::run_command(zh_command_id id) {
    guarded([&] { run_zh_command(id, *this); });
}

// ---- Messages and the window's operations ----

void Tf_zh::handle_message(int message) {
    // A message without a case changes nothing. A lottery change also tells the model whether the
    // window is showing at that moment.
    guarded([&] {
        switch (message) {
        case msg_draws_changed: model_.wm_draws_changed(); break;
        case msg_lottery_changed: model_.wm_lottery_changed(isVisible()); break;
        case msg_settings_loaded: model_.wm_settings_loaded(); break;
        default: break;
        }
    });
}

void Tf_zh::resetallcond() { model_.resetallcond(); }
void Tf_zh::showzhpage() { model_.showzhpage(); }
void Tf_zh::clear_zh_results() { model_.clear_zh_results(); }
void Tf_zh::n_zq_clearzhClick() { model_.n_zq_clearzhClick(); }

bool Tf_zh::eventFilter(QObject* watched, QEvent* event) {
    // Any mouse button counts. Returning true ends the event here, so the memo does not also place
    // its cursor or start a text selection.
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == m_zqkxhm->viewport()) {
            run_command(zh_command_id::b_zqkxhm);
            return true;
        }
        if (watched == m_zqdm->viewport()) {
            run_command(zh_command_id::b_zqdm);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Tf_zh::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Runs on every showing, not just the first. The columns are sized after it, so they follow
    // whatever grid FormShow() leaves behind.
    model_.FormShow();
    size_bet_columns();
}

void Tf_zh::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // In the fitted layout the column width depends on the viewport's width, so it is worked out
    // again for each new size.
    size_bet_columns();
}

// ---- Redrawing from the model ----

void Tf_zh::refresh(unsigned changes) {
    // changes is a bit mask, so one call can redraw several parts; with no known bit set, nothing
    // is drawn.
    if (changes & zh_changed::controls) refresh_controls();
    if (changes & zh_changed::tabs) refresh_tabs();
    if (changes & zh_changed::bets) refresh_bets();
}

void Tf_zh::refresh_controls() {
    const zh_controls& c = model_.controls();
    // c refers to the same controls the handlers write to. Without the blocker on cb_glqh, clear()
    // would fire currentTextChanged and empty cb_glqh_text just before it is shown again. me_jxzh
    // needs no blocker, because textEdited does not fire for setText().
    const QSignalBlocker blockers[] = {QSignalBlocker(cb_glqh),          QSignalBlocker(rb_cgzh),
                                       QSignalBlocker(rb_jxzh),          QSignalBlocker(rb_xzjz),
                                       QSignalBlocker(cb_nothistory),    QSignalBlocker(cb_notequaldist),
                                       QSignalBlocker(cb_specnext),      QSignalBlocker(cb_rcnumlimit),
                                       QSignalBlocker(combo_rcnum_from), QSignalBlocker(combo_rcnum_to)};
    m_zqkxhm->setPlainText(q(c.m_zqkxhm));
    m_zqdm->setPlainText(q(c.m_zqdm));
    cb_glqh->clear();
    for (const std::string& item : c.cb_glqh_items) cb_glqh->addItem(q(item));
    cb_glqh->setCurrentText(q(c.cb_glqh_text));
    // The buttons are exclusive, so the call that passes true is the one that moves the mark;
    // setChecked(false) on the marked button is ignored.
    rb_cgzh->setChecked(c.pick == zh_pick_kind::regular);
    rb_jxzh->setChecked(c.pick == zh_pick_kind::random);
    rb_xzjz->setChecked(c.pick == zh_pick_kind::matrix);
    b_filter->setText(q(c.b_filter_caption));
    b_xzsgl->setText(q(c.b_xzsgl_caption));
    b_xzsgl->setEnabled(c.b_xzsgl_enabled);
    b_contfilter->setEnabled(c.b_contfilter_enabled);
    me_jxzh->setEnabled(c.me_jxzh_enabled);
    me_jxzh->setText(q(c.me_jxzh_text));
    cb_xzjz->setEnabled(c.cb_xzjz_enabled);
    cb_nothistory->setChecked(c.cb_nothistory);
    cb_notequaldist->setChecked(c.cb_notequaldist);
    cb_specnext->setChecked(c.cb_specnext);
    cb_rcnumlimit->setChecked(c.cb_rcnumlimit);
    combo_rcnum_from->setEnabled(c.rcnum_enabled);
    combo_rcnum_to->setEnabled(c.rcnum_enabled);
    // These boxes are editable, so a text that is not among their items is shown as well.
    combo_rcnum_from->setCurrentText(q(c.combo_rcnum_from));
    combo_rcnum_to->setCurrentText(q(c.combo_rcnum_to));
    l_zh_pageinfo->setText(q(c.l_zh_pageinfo));
    l_zhgl_tzresult->setText(q(c.l_zhgl_tzresult));
}

// Several widgets share this handler, so all six values are copied whichever one changed. It must
// not run in the middle of refresh_controls(), where widgets not yet redrawn would put old values
// back into the model; the blockers there prevent that.
void Tf_zh::read_controls() {
    zh_controls& c = model_.controls();
    c.cb_nothistory = cb_nothistory->isChecked();
    c.cb_notequaldist = cb_notequaldist->isChecked();
    c.cb_specnext = cb_specnext->isChecked();
    c.cb_rcnumlimit = cb_rcnumlimit->isChecked();
    c.combo_rcnum_from = combo_rcnum_from->currentText().toStdString();
    c.combo_rcnum_to = combo_rcnum_to->currentText().toStdString();
}

// Signals stay on here, so bringing a tab to the front is reported to note_shown_subtab() or
// note_shown_page() like a click. Selecting the tab that is already current emits nothing, so a
// repeated call with the same state reports nothing new.
void Tf_zh::refresh_tabs() {
    // A condition added elsewhere brings its sub-tab to the front.
    if (QWidget* sub = tab_page(q(model_.active_subtab())); sub && PageControl2->indexOf(sub) >= 0)
        PageControl2->setCurrentWidget(sub);
    const zh_tabs& t = model_.tabs();
    // Captions and visibility are set before the loop at the end, which tests isTabVisible() and
    // must see the new state to decide whether the active page may come to the front.
    p_hmzh->setTabText(p_hmzh->indexOf(ts_zqgl), q(t.ts_zqgl_caption));
    p_hmzh->setTabText(p_hmzh->indexOf(ts_lhgl), q(t.ts_lhgl_caption));
    p_hmzh->setTabVisible(p_hmzh->indexOf(ts_lhgl), t.ts_lhgl_visible);
    p_hmzh->setTabVisible(p_hmzh->indexOf(ts_fqgl), t.ts_fqgl_visible);
    p_hmzh->setTabVisible(p_hmzh->indexOf(ts_sqzh), t.ts_sqzh_visible);
    // A transfer from another window brings its page to the front, when the type shows that page.
    for (int i = 0; i < p_hmzh->count(); ++i)
        if (p_hmzh->widget(i)->objectName() == q(model_.active_page()) && p_hmzh->isTabVisible(i))
            p_hmzh->setCurrentIndex(i);
}

// refresh_controls() sets these two labels as well; they are repeated here so that a change of
// bets alone keeps them in step with the grid.
void Tf_zh::refresh_bets() {
    grid_model->refill();
    l_zh_pageinfo->setText(q(model_.controls().l_zh_pageinfo));
    l_zhgl_tzresult->setText(q(model_.controls().l_zhgl_tzresult));
    size_bet_columns();
}

// Sizes column 0 for the row label, columns 1 to k for the numbers and, if present, column k + 1
// for the result. Without headers there is nothing to size.
void Tf_zh::size_bet_columns() {
    const zh_bet_grid& g = model_.grid();
    const int k = work_main_count;
    const int columns = static_cast<int>(g.headers.size());
    if (columns == 0) return;
    const QFontMetrics fm(sg_zqresult->font());
    // Measured on a fixed long label, so the column keeps its width from page to page.
    const int first = fm.horizontalAdvance(QStringLiteral("第10000000条")) + 10;
    sg_zqresult->setColumnWidth(0, first);
    int width = fm.horizontalAdvance(q(g.width_text));
    // Fitting shares out what column 0 leaves: with a viewport of 500, first = 100 and k = 7 it
    // allows (500 - 100 - 20) / 7 = 54 pixels. The k > 0 test guards the division. The minimum on
    // the next line comes last and wins, so in a very narrow window two digits stay readable and
    // the columns may run past the edge.
    if (g.fit_to_client && k > 0) width = std::min(width, (sg_zqresult->viewport()->width() - first - 20) / k);
    width = std::max(width, fm.horizontalAdvance(QStringLiteral("00")) + 8);
    // The second test covers a grid with fewer headers than number columns. The result column has
    // index k + 1, so with k = 7 it exists only from 9 columns on.
    for (int j = 1; j <= k && j < columns; ++j) sg_zqresult->setColumnWidth(j, width);
    if (columns > k + 1) sg_zqresult->setColumnWidth(k + 1, fm.horizontalAdvance(QStringLiteral("中奖情况")) + 12);
}

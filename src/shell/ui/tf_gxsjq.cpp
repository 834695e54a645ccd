/*
 * Maintains the stored draw history: a grid lists the draws, and the buttons add, change, delete,
 * clear, import and export them. The handlers leave the work on the store to the draw-maintenance
 * functions and then refill the grid from it. A draws_changed_event heard while the window is
 * visible sets history_changed_, which run returns to its caller. run shows the window modally and
 * open without waiting; both leave their request in request_ until done takes it and rebuilds the
 * working set.
 */
#include "shell/ui/tf_gxsjq.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>
#include <utility>

#include "platform/errors_shown.h"
#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "store/settings.h"
#include "platform/errors.h"
#include "platform/messages.h"
#include "platform/typed_events.h"
#include "shell/draw_changes.h"
#include "shell/draw_maintenance.h"
#include "shell/draw_maintenance_texts.h"
#include "shell/messages_ids.h"
#include "shell/store_edit_guard.h"
#include "shell/ui/draw_grid_model.h"
#include "shell/ui/edit_mask.h"
#include "shell/ui/main_window_registry.h"
#include "shell/ui/tf_addsj.h"
#include "shell/ui/tf_main.h"
#include "shell/ui/tf_xgzh.h"
#include "platform/ui/named_widgets.h"
#include "platform/ui/qt_text.h"

namespace {}  // namespace

Tf_gxsjq::Tf_gxsjq(QWidget* owner) : shared_dialog(owner) {
    setObjectName("f_gxsjq");
    // What the draw-change service did while the window is open, also through the picture dialog.
    draws_heard_ = program_events().subscribe<draws_changed_event>([this](const draws_changed_event&) {
        // Changes made while the window is hidden do not count, since they belong to no use of it.
        // FormShow clears the flag, so it must run before the first change the user can make.
        if (isVisible()) history_changed_ = true;
    });
    setWindowTitle(draw_texts::window_caption);
    resize(900, 600);  // the size it asks for; each show fits it to the screen
    set_up_grid();
    make_add_box();
    make_update_box();
    QHBoxLayout* buttons = make_buttons_row();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sg_sjk, 1);
    layout->addWidget(GroupBox2);
    layout->addWidget(gb_update);
    layout->addLayout(buttons);
    connect_controls();
}

void Tf_gxsjq::set_up_grid() {
    sg_sjk = new draw_grid_view(this);
    sg_sjk->setObjectName("sg_sjk");
    grid_model = new draw_grid_model(sg_sjk);
    sg_sjk->setModel(grid_model);
    // Model, delegate and view are tied together by ownership: the view is the parent of the other
    // two, so they go when it goes.
    sg_sjk->setItemDelegate(new draw_grid_delegate(sg_sjk));
    sg_sjk->verticalHeader()->hide();
    sg_sjk->setSelectionBehavior(QAbstractItemView::SelectRows);
    sg_sjk->setSelectionMode(QAbstractItemView::SingleSelection);
    sg_sjk->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The columns share the grid's width whatever the window's size, and scrolling goes by whole
    // rows, so no row is cut at the top.
    sg_sjk->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    sg_sjk->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    sg_sjk->horizontalHeader()->setStyleSheet(
        "QHeaderView::section { background-color: rgb(255, 203, 179); color: black; }");
}

// "数据添加": issue, numbers and extra numbers with "添加" (the date and the picture entry stay hidden).
void Tf_gxsjq::make_add_box() {
    GroupBox2 = new QGroupBox("数据添加", this);
    GroupBox2->setObjectName("GroupBox2");
    // The group box has no signal for a double click, so eventFilter watches for it and calls
    // GroupBox2DblClick.
    GroupBox2->installEventFilter(this);
    l_qs = new QLabel("期数", GroupBox2);
    l_qs->setObjectName("l_qs");
    e_qs = new QLineEdit(GroupBox2);
    e_qs->setObjectName("e_qs");
    set_edit_mask(e_qs, draw_editor_issue_mask);
    l_zh = new QLabel(GroupBox2);
    l_zh->setObjectName("l_zh");
    e_zh = new QLineEdit(GroupBox2);
    e_zh->setObjectName("e_zh");
    l_spec = new QLabel(GroupBox2);
    l_spec->setObjectName("l_spec");
    e_spec = new QLineEdit(GroupBox2);
    e_spec->setObjectName("e_spec");
    dt_date = new QDateTimeEdit(GroupBox2);
    dt_date->setObjectName("dt_date");
    dt_date->hide();
    // The button starts as a child of the window; adding it to the row's layout below makes the
    // group box its parent.
    Button2 = button("添加", "Button2", this);
    b_picadd = button("图形化添加", "b_picadd", this);
    b_picadd->hide();
    auto* add_row = new QHBoxLayout(GroupBox2);
    // With Minimum the labels are not squeezed below their text when the row gets narrow.
    for (QLabel* l : {l_qs, l_zh, l_spec}) l->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    for (QWidget* w : std::initializer_list<QWidget*>{l_qs, e_qs, l_zh, e_zh, l_spec, e_spec}) add_row->addWidget(w);
    add_row->addWidget(Button2);
    add_row->addWidget(b_picadd);
    add_row->addStretch();
}

// "更新设置" (hidden): the limit on kept draws and the overwrite of overlapping ones.
void Tf_gxsjq::make_update_box() {
    gb_update = new QGroupBox("更新设置", this);
    gb_update->setObjectName("gb_update");
    // The hidden box still takes part: FormShow fills its controls and reads the two counts back
    // through cb_gxsjq_limitClick.
    gb_update->hide();
    cb_gxsjq_limit = new QCheckBox("当超过", gb_update);
    cb_gxsjq_limit->setObjectName("cb_gxsjq_limit");
    e_over_qs = spin_box(gb_update, "e_over_qs", 1, 30000, 5000);
    e_retain_qs = spin_box(gb_update, "e_retain_qs", 1, 30000, 500);
    cb_gxsjq_overjq = new QCheckBox("与原有数据发生交集时，用下载数据进行覆盖", gb_update);
    cb_gxsjq_overjq->setObjectName("cb_gxsjq_overjq");
    auto* limits = new QHBoxLayout(gb_update);
    limits->addWidget(cb_gxsjq_limit);
    limits->addWidget(e_over_qs);
    limits->addWidget(new QLabel("期，只保留", gb_update));
    limits->addWidget(e_retain_qs);
    limits->addWidget(new QLabel("期", gb_update));
    limits->addWidget(cb_gxsjq_overjq);
    limits->addStretch();
}

QHBoxLayout* Tf_gxsjq::make_buttons_row() {
    b_modify = button("修改", "b_modify", this);
    b_delete = button("删除", "b_delete", this);
    Button4 = button("清空", "Button4", this);
    b_adddr = button("追加导入", "b_adddr", this);
    b_adddr2 = button("覆盖导入", "b_adddr2", this);
    b_dc = button("导出", "b_dc", this);
    b_server1 = button("在线更新", "b_server1", this);
    b_return = button("返回", "b_return", this);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {b_modify, b_delete, Button4, b_adddr, b_adddr2, b_dc, b_server1}) buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(b_return);
    return buttons;
}

// The two check boxes use clicked, which setChecked does not emit. FormShow can thus load the
// settings into them without writing each one back on the way.
void Tf_gxsjq::connect_controls() {
    connect(Button2, &QPushButton::clicked, this, &Tf_gxsjq::Button2Click);
    // Enter in any of the three add fields adds the draw, as "添加" does.
    for (QLineEdit* field : {e_qs, e_zh, e_spec})
        connect(field, &QLineEdit::returnPressed, this, &Tf_gxsjq::Button2Click);
    connect(b_picadd, &QPushButton::clicked, this, &Tf_gxsjq::b_picaddClick);
    connect(b_modify, &QPushButton::clicked, this, &Tf_gxsjq::b_modifyClick);
    connect(b_delete, &QPushButton::clicked, this, &Tf_gxsjq::b_deleteClick);
    connect(Button4, &QPushButton::clicked, this, &Tf_gxsjq::Button4Click);
    connect(b_adddr, &QPushButton::clicked, this, [this] { b_adddrClick(false); });
    connect(b_adddr2, &QPushButton::clicked, this, [this] { b_adddrClick(true); });
    connect(b_dc, &QPushButton::clicked, this, &Tf_gxsjq::b_dcClick);
    connect(b_server1, &QPushButton::clicked, this, [this] {
        filldrawgrid();
        show_message(draw_texts::online_update_refilled);
    });
    connect(b_return, &QPushButton::clicked, this, &shared_dialog::ok);
    connect(cb_gxsjq_limit, &QCheckBox::clicked, this, &Tf_gxsjq::cb_gxsjq_limitClick);
    connect(cb_gxsjq_overjq, &QCheckBox::clicked, this, &Tf_gxsjq::cb_gxsjq_overjqClick);
}

// The request has to be in place before exec, because done uses it while the window closes. The
// flag is read after exec has returned, when every change of this use has been heard.
draw_maintenance_result Tf_gxsjq::run(const draw_maintenance_request& request) {
    Tf_gxsjq* w = f_gxsjq();
    w->request_ = request;
    w->exec();
    return {w->history_changed_};
}

// Returns at once. The request, with its callback, is kept until the window closes, so whatever
// the callback uses must live that long.
void Tf_gxsjq::open(const draw_maintenance_request& request) {
    request_ = request;
    show();
}

// The size is settled before the grid is filled, so scrolling to the last draw works with the
// fitted height.
void Tf_gxsjq::showEvent(QShowEvent* event) {
    fit_to_screen();
    FormShow();
    shared_dialog::showEvent(event);
}

// Shrinks the window to the screen and moves it only if it would stick out. For a screen area of
// 800 by 600 and a frame not yet known, 16 by 40 is assumed: a window of 900 by 600 becomes 784 by
// 560, which fills the area with its frame. The minimum size hint wins over the screen, so on a
// very small screen the window may still be larger.
void Tf_gxsjq::fit_to_screen() {
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s) return;
    const QRect area = s->availableGeometry();
    // Room for the window frame; before the window manager has framed the window it is not known.
    QSize frame = frameGeometry().size() - size();
    if (frame.isEmpty()) frame = QSize(16, 40);
    const QSize most = (area.size() - frame).expandedTo(minimumSizeHint());
    if (width() > most.width() || height() > most.height()) resize(size().boundedTo(most));
    // The rectangle is built from the new size plus the frame, since frameGeometry may not include
    // the frame yet.
    QRect placed = frameGeometry();
    placed.setSize(size() + frame);
    if (!area.contains(placed)) {
        placed.moveCenter(area.center());
        move(placed.topLeft());
    }
}

// Brings the shared window up to date with the current lottery type: settings, input masks, labels
// and draws may all differ from the last show. types.at throws if cur_lottery_type has no entry.
void Tf_gxsjq::FormShow() {
    history_changed_ = false;
    const tgxsjq& g = cpdatainfo.types.at(cur_lottery_type).gxsjq;
    cb_gxsjq_limit->setChecked(g.b_gxsjq_limit == 1);
    // The stored counts are shown whether or not the limit is on, so switching it on keeps them.
    e_over_qs->setValue(g.i_gxsjq_over_qs);
    e_retain_qs->setValue(g.i_gxsjq_retain_qs);
    // Must follow the two setValue calls: it passes the values of the spin boxes to
    // set_gxsjq_limit, and called earlier it would pass those left from the previous show.
    cb_gxsjq_limitClick();
    cb_gxsjq_overjq->setChecked(g.b_gxsjq_overjq == 1);

    set_edit_mask(e_zh, main_entry_mask());
    set_edit_mask(e_spec, extra_entry_mask());
    l_zh->setText(q(current_main_label()));
    l_spec->setText(q(current_extra_label()));
    // A type without extra numbers shows neither the label nor the field for them.
    l_spec->setVisible(type_extra_count > 0);
    e_spec->setVisible(type_extra_count > 0);
    dt_date->setDateTime(QDateTime::currentDateTime());
    filldrawgrid();
}

// Reloads the grid and goes to its last row, so the selection made before is lost. With no draws
// last is -1 and nothing is selected.
void Tf_gxsjq::filldrawgrid() {
    grid_model->refill();
    // Every column is at least as wide as " 红号一 "; wider windows share the rest among them.
    const int width = QFontMetrics(sg_sjk->font()).horizontalAdvance(QStringLiteral(" 红号一 ")) + 8;
    sg_sjk->horizontalHeader()->setMinimumSectionSize(width);
    const int last = grid_model->rowCount() - 1;
    if (last >= 0) {
        sg_sjk->setCurrentIndex(grid_model->index(last, 1));
        sg_sjk->scrollToBottom();
    }
}

// Gives the row counted from 1, as the draw functions called here take it, and 0 when no row is
// current. With three draws, filldrawgrid selects model row 2 and this returns 3.
int Tf_gxsjq::selected_grid_row() const {
    const QModelIndex i = sg_sjk->currentIndex();
    return i.isValid() ? i.row() + 1 : 0;
}

void Tf_gxsjq::Button2Click() {
    guarded([this] {
        const draw_entry_text entry{e_qs->text().toStdString(), e_zh->text().toStdString(),
                                    e_spec->text().toStdString()};
        const std::string when = dt_date->dateTime().toString("yyyy-MM-dd hh:mm:ss").toStdString();
        // A refused draw leaves the fields as they are, so the user can correct the entry. The
        // same holds if add_draw throws, because the lines below are then skipped.
        if (add_draw(entry, when) == add_outcome::refused) return;
        e_qs->clear();
        e_zh->clear();
        e_spec->clear();
        filldrawgrid();
    });
}

// The row is taken once, before the dialog opens, and the same number is used for the change, so
// both refer to the draw the user picked. Without an entry for the row, after a cancel or when the
// change is not made, the grid stays as it is.
void Tf_gxsjq::b_modifyClick() {
    guarded([this] {
        const int row = selected_grid_row();
        const auto entry = draw_entry_of_row(row);
        if (!entry) return;
        const auto typed = Tf_xgzh::run(draw_change_request(*entry));
        if (!typed || !change_stored_draw(row, *typed)) return;
        filldrawgrid();
    });
}

void Tf_gxsjq::b_deleteClick() {
    guarded([this] {
        // With no row selected this passes 0. The grid, and with it the selection, is left alone
        // unless a draw was deleted.
        if (!delete_stored_draw(selected_grid_row())) return;
        filldrawgrid();
    });
}

void Tf_gxsjq::Button4Click() {
    guarded([this] {
        // The refill is needed only when the draws were really cleared.
        if (!clear_stored_draws()) return;
        filldrawgrid();
    });
}

// Serves both import buttons: replace is false for appending and true for overwriting. The result
// of the import is not looked at, so the grid is refilled in any case.
void Tf_gxsjq::b_adddrClick(bool replace) {
    guarded([this, replace] {
        import_draws(replace ? import_mode::replace : import_mode::append);
        filldrawgrid();
    });
}

// Exporting leaves the history alone, so there is no refill.
void Tf_gxsjq::b_dcClick() {
    guarded([] { export_draws_command(); });
}

void Tf_gxsjq::b_picaddClick() {
    Tf_addsj::run({.mode = 0});  // the dialog stores its draw through the draw-change service
    // Refills whatever the dialog returned, because its draws do not pass through this window.
    filldrawgrid();
}

// Shows the picture entry, which make_add_box hides. The button then stays visible for later uses
// of the shared window too, as showing it again does not hide it.
void Tf_gxsjq::GroupBox2DblClick() { b_picadd->setVisible(true); }

// Called on a click and by FormShow. The counts are passed on even when the limit is off, so they
// are kept for the time it is switched on again.
void Tf_gxsjq::cb_gxsjq_limitClick() {
    const bool on = cb_gxsjq_limit->isChecked();
    e_over_qs->setEnabled(on);
    e_retain_qs->setEnabled(on);
    set_gxsjq_limit(on, e_over_qs->value(), e_retain_qs->value());
}

// Passes on only this one setting; the limit and its counts have their own handler.
void Tf_gxsjq::cb_gxsjq_overjqClick() { set_gxsjq_overjq(cb_gxsjq_overjq->isChecked()); }

void Tf_gxsjq::done(int result) {
    // Every close rebuilds the working set, whether or not the history changed. The request ends
    // with the close: a later show without one must not call back into a caller that has gone.
    const draw_maintenance_request request = std::exchange(request_, {});
    guarded([&request] {
        // A caller that gave a callback rebuilds its own way; an empty request, such as the one
        // from open_draw_maintenance, falls back to refresh_draw_view.
        if (request.rebuild_work_set) {
            request.rebuild_work_set();
        } else {
            refresh_draw_view();
        }
    });
    // Comes last so that the working set is rebuilt before exec returns; the caller of run can
    // then use it straight away.
    shared_dialog::done(result);
}

// Only looks at the double click and does not consume it: the event goes on to the base class,
// whose answer is returned.
bool Tf_gxsjq::eventFilter(QObject* watched, QEvent* event) {
    if (watched == GroupBox2 && event->type() == QEvent::MouseButtonDblClick) GroupBox2DblClick();
    return shared_dialog::eventFilter(watched, event);
}

Tf_gxsjq* f_gxsjq() { return shared_instance<Tf_gxsjq>(); }

bool open_draw_maintenance() {
    // Changes to a history that was never loaded could not be saved.
    if (!may_edit_store(store_id::history)) return false;
    // The request is empty, so done refreshes the draw view itself. False means either that
    // editing was not allowed or that no change was heard.
    return Tf_gxsjq::run({}).history_changed;
}

void install_draw_maintenance() {
    // The window rebuilds work_set when it closes; the other windows hear of changed draws too.
    register_menu_command("n_gxsjq", [](Tf_main& main) {
        // The pages get the message only when the history changed, although the working set is
        // rebuilt at every close.
        if (open_draw_maintenance()) main.send_to_pages(msg_draws_changed);
    });
    // f_gxsjq creates the window on first use, so a refill request may arrive before it was ever
    // opened.
    window_slots().refill_draw_grid.set([](Tf_main&) { f_gxsjq()->filldrawgrid(); });
}

// Closes through done, as the buttons do, so the working set is rebuilt and the request released.
// A hidden window is left alone, since done would rebuild for nothing.
void close_draw_maintenance_if_visible() {
    Tf_gxsjq* w = f_gxsjq();
    if (w->isVisible()) w->done(modal_result_ok);
}

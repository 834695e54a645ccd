/*
 * Builds six tabs once and fills them later from settings held outside the page. Showing the page,
 * changing the tab or changing the lottery type copies current values into the widgets; the
 * buttons carry edits the other way, into settings and files. The cold/hot rules and the poll
 * settings are changed only after may_edit_store agrees. The handlers that save, and those that
 * read the property files, turn exceptions into messages, and new poll settings also reach the
 * owner through the restart_poll callback.
 */
#include "shell/ui/tf_set.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <optional>
#include <tuple>

#include "store/lottery_types.h"
#include "store/settings.h"
#include "platform/messages.h"
#include "shell/memo_lines.h"
#include "shell/messages_ids.h"
#include "shell/store_edit_guard.h"
#include "shell/ui/alarm_settings_page.h"
#include "shell/ui/page_registry.h"
#include "shell/ui/tf_coldhotset.h"
#include "shell/ui/tf_main.h"
#include "platform/ui/qt_text.h"

namespace {

// The values are tab positions and must follow the order of the addTab calls in the constructor;
// run_tab_show would otherwise fill the wrong tab.
enum tab_index { tab_alarm, tab_fqsm, tab_xtsm, tab_lwrset, tab_other_set, tab_whandsx };

QString lines_text(const std::vector<std::string>& lines) { return q(memo_text(lines)); }

QPlainTextEdit* memo(QWidget* parent, const char* name, bool read_only) {
    auto* m = new QPlainTextEdit(parent);
    m->setObjectName(name);
    m->setReadOnly(read_only);
    m->setLineWrapMode(QPlainTextEdit::NoWrap);
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return m;
}

// Moves the cursor as well as the view, so a refilled memo starts at its top line.
void show_first_line(QPlainTextEdit* m) {
    m->moveCursor(QTextCursor::Start);
    m->ensureCursorVisible();
}

// The up-down arrows of the interval stay within 10..10000 seconds in steps of 10; a smaller number
// can still be typed, and "确认修改" answers it.
class interval_edit final : public QSpinBox {
public:
    explicit interval_edit(QWidget* parent) : QSpinBox(parent) {
        // The lower limit is 0 on purpose: with 10 the box itself would correct a typed 5 before
        // the button's handler could see it.
        setRange(0, poll_interval_max_seconds);
        setSingleStep(10);
    }
    void stepBy(int steps) override {
        // Clamps the result of a step, not what is typed: a typed 3 goes up to 13, 15 goes down to
        // 10 instead of 5, and 9995 goes up to 10000.
        setValue(std::clamp(value() + steps * singleStep(), poll_interval_min_seconds, poll_interval_max_seconds));
    }

protected:
    // The base class would enable the down arrow until 0; this version greys it from 10 downwards,
    // in line with stepBy.
    StepEnabled stepEnabled() const override {
        StepEnabled e = StepNone;
        if (value() > poll_interval_min_seconds) e |= StepDownEnabled;
        if (value() < poll_interval_max_seconds) e |= StepUpEnabled;
        return e;
    }
};

}  // namespace

Tf_set::Tf_set(QWidget* owner, poll_restart restart_poll) : QWidget(owner), restart_poll_(std::move(restart_poll)) {
    setObjectName("f_set");
    setWindowTitle("设置");
    pc_set = new QTabWidget(this);
    pc_set->setObjectName("pc_set");
    pc_set->addTab(make_alarm_tab(), "警报设置");
    pc_set->addTab(make_zone_tab(), "分区说明");
    pc_set->addTab(make_shape_tab(), "形态取值说明");
    pc_set->addTab(make_lwr_tab(), "冷温热设置");
    pc_set->addTab(make_update_tab(), "更新设置");
    pc_set->addTab(make_property_tab(), "五行及生肖设置");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pc_set);
    // Connected after the tabs are in place, since adding the first tab already changes the
    // current index and would start a fill during construction.
    connect(pc_set, &QTabWidget::currentChanged, this, &Tf_set::run_tab_show);
}

QWidget* Tf_set::make_alarm_tab() {
    // The tab is made without a parent, here and in the other make functions; addTab takes
    // ownership of it.
    auto* tab = new QWidget;
    tab->setObjectName("ts_alarm");
    auto* layout = new QVBoxLayout(tab);
    layout->setContentsMargins(0, 0, 0, 0);
    ts_alarm_page = new alarm_settings_page(tab);
    layout->addWidget(ts_alarm_page);
    return tab;
}

QWidget* Tf_set::make_zone_tab() {
    auto* tab = new QWidget;
    tab->setObjectName("ts_fqsm");
    Memo1 = memo(tab, "Memo1", true);
    Button1 = named_button("刷新", "Button1", tab);
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(Memo1, 1);
    auto* row = new QHBoxLayout;
    row->addWidget(Button1);
    row->addStretch();
    layout->addLayout(row);
    connect(Button1, &QPushButton::clicked, this, &Tf_set::ts_fqsmShow);
    return tab;
}

QWidget* Tf_set::make_shape_tab() {
    auto* tab = new QWidget;
    tab->setObjectName("TabSheet1");
    m_xtsm = memo(tab, "m_xtsm", true);
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(m_xtsm);
    return tab;
}

QWidget* Tf_set::make_lwr_tab() {
    auto* tab = new QWidget;
    tab->setObjectName("ts_lwrset");
    b_redlwr = named_button("红号冷温热设置", "b_redlwr", tab);
    b_bluelwr = named_button("蓝号冷温热设置", "b_bluelwr", tab);
    b_whlwr = named_button("红尾冷温热设置", "b_whlwr", tab);
    b_zbwlwr = named_button("指标尾数的冷温热设置       ", "b_zbwlwr", tab);
    auto* grid = new QGridLayout(tab);
    int row = 0;
    // Each tuple holds the address of a line edit member, so the loop sets the member itself. The
    // buttons are copied by value and therefore have to exist before the loop.
    for (auto [b, e, name] :
         {std::tuple{b_redlwr, &e_redlwr, "e_redlwr"}, std::tuple{b_bluelwr, &e_bluelwr, "e_bluelwr"},
          std::tuple{b_whlwr, &e_whlwr, "e_whlwr"}, std::tuple{b_zbwlwr, &e_zbwlwr, "e_zbwlwr"}}) {
        *e = new QLineEdit(tab);
        (*e)->setObjectName(name);
        (*e)->setReadOnly(true);
        grid->addWidget(b, row, 0);
        grid->addWidget(*e, row, 1);
        ++row;
    }
    grid->setColumnStretch(1, 1);
    // After four rules row is 4, an empty row that takes the spare height and keeps the others at
    // the top.
    grid->setRowStretch(row, 1);
    connect(b_redlwr, &QPushButton::clicked, this, &Tf_set::b_redlwrClick);
    connect(b_bluelwr, &QPushButton::clicked, this, &Tf_set::b_bluelwrClick);
    connect(b_whlwr, &QPushButton::clicked, this, &Tf_set::b_whlwrClick);
    connect(b_zbwlwr, &QPushButton::clicked, this, &Tf_set::b_zbwlwrClick);
    return tab;
}

QWidget* Tf_set::make_update_tab() {
    auto* tab = new QWidget;
    tab->setObjectName("ts_other_set");
    cb_nadrel_allow = new QCheckBox("是否有更新提示    更新间隔", tab);
    cb_nadrel_allow->setObjectName("cb_nadrel_allow");
    e_nadrel_interval = new interval_edit(tab);
    e_nadrel_interval->setObjectName("e_nadrel_interval");
    e_nadrel_interval->setValue(60);
    cb_auto_gxsjq = new QCheckBox("是否自动更新开奖数据", tab);
    cb_auto_gxsjq->setObjectName("cb_auto_gxsjq");
    b_modify_ok = named_button("确认修改", "b_modify_ok", tab);

    auto* layout = new QVBoxLayout(tab);
    auto* interval = new QHBoxLayout;
    interval->addWidget(cb_nadrel_allow);
    interval->addWidget(e_nadrel_interval);
    interval->addWidget(new QLabel("秒", tab));
    interval->addStretch();
    layout->addLayout(interval);
    layout->addWidget(cb_auto_gxsjq);
    auto* ok = new QHBoxLayout;
    ok->addWidget(b_modify_ok);
    ok->addStretch();
    layout->addLayout(ok);
    layout->addStretch();
    // clicked is raised by the user but not by setChecked, which is why ts_other_setShow calls the
    // handler itself after loading the values.
    connect(cb_nadrel_allow, &QCheckBox::clicked, this, &Tf_set::cb_nadrel_allowClick);
    connect(cb_auto_gxsjq, &QCheckBox::clicked, this, &Tf_set::cb_nadrel_allowClick);
    connect(b_modify_ok, &QPushButton::clicked, this, &Tf_set::b_modify_okClick);
    return tab;
}

QWidget* Tf_set::make_property_tab() {
    auto* tab = new QWidget;
    tab->setObjectName("ts_whandsx");
    // An empty memo shows the layout the reader takes, greyed, so that the hint below has a format
    // to point at before the first year is typed.
    auto group = [tab](const char* title, const char* memo_name, QPlainTextEdit*& m, const char* example,
                       const char* hint, const char* ok_name, const char* cancel_name, QPushButton*& ok,
                       QPushButton*& cancel) {
        // The memo and both buttons come back through reference parameters: the memo lands in the
        // page's member, the buttons in the locals that the connects below need.
        auto* box = new QGroupBox(QString::fromUtf8(title), tab);
        m = memo(box, memo_name, false);
        m->setPlaceholderText(QString::fromUtf8(example));
        m->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        ok = named_button("确定", ok_name, box);
        cancel = named_button("取消", cancel_name, box);
        auto* layout = new QVBoxLayout(box);
        layout->addWidget(m, 1);
        auto* label = new QLabel(QString::fromUtf8(hint), box);
        label->setWordWrap(true);
        layout->addWidget(label);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(ok);
        buttons->addWidget(cancel);
        layout->addLayout(buttons);
        return box;
    };
    // Locals are enough, because the group boxes own the buttons and they are not used after being
    // connected.
    QPushButton *Button3, *Button4, *Button5, *Button6;
    auto* layout = new QHBoxLayout(tab);
    layout->addWidget(group("五行设置", "m_property_wh", m_property_wh, "[2024年]\n金=号码,号码,…\n木=号码,号码,…",
                            "请按照以上格式增加相应的年份的五行属性即可。", "Button3", "Button4", Button3, Button4));
    layout->addWidget(group("生肖设置", "m_property_sx", m_property_sx, "[2024年]\n鼠=号码,号码,…\n牛=号码,号码,…",
                            "请按照以上格式增加相应的年份的生肖属性即可。", "Button5", "Button6", Button5, Button6));
    connect(Button3, &QPushButton::clicked, this, &Tf_set::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &Tf_set::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &Tf_set::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &Tf_set::Button6Click);
    return tab;
}

void Tf_set::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Opening the page counts, not the desktop restoring a minimised main window.
    if (!event->spontaneous()) FormShow();
}

void Tf_set::handle_message(int message) {
    if (message == msg_lottery_changed) wm_lottery_changed();
}

// Each opening starts again at the alarm tab, whichever tab was left open. The captions are set
// first because a lottery change is ignored while the page is hidden.
void Tf_set::FormShow() {
    set_zone_captions();
    // The alarm page fills itself as it shows; the tab change must not fill it a second time.
    const QSignalBlocker quiet(pc_set);
    // Only the signals of pc_set are blocked; its inner tab bar still switches the visible page.
    pc_set->setCurrentIndex(tab_alarm);
}

// Labels follow the current lottery type. Without extra balls the second button and its
// description are hidden together, and its caption is left as it was.
void Tf_set::set_zone_captions() {
    const tcpstyle& type = lottery_types.at(cur_lottery_type);
    b_redlwr->setText(q(type.main_label + "冷温热设置"));
    b_bluelwr->setVisible(has_extra_balls);
    e_bluelwr->setVisible(has_extra_balls);
    if (has_extra_balls) b_bluelwr->setText(q(type.extra_label + "冷温热设置"));
}

void Tf_set::wm_lottery_changed() {
    // A hidden page needs no work here: the next opening sets the captions, and each tab loads its
    // values when it is selected.
    if (!isVisible()) return;
    set_zone_captions();
    // Refills just the tab in front; the others pick up the new type when the user turns to them.
    run_tab_show(pc_set->currentIndex());
}

void Tf_set::run_tab_show(int index) {
    switch (index) {
    case tab_fqsm: ts_fqsmShow(); break;
    case tab_xtsm: TabSheet1Show(); break;
    case tab_lwrset: ts_lwrsetShow(); break;
    case tab_other_set: ts_other_setShow(); break;
    case tab_whandsx: ts_whandsxShow(); break;
    default: ts_alarm_page->ts_alarmShow(); break;  // it also fills itself whenever it is shown
    }
}

void Tf_set::ts_fqsmShow() {
    Memo1->setPlainText(lines_text(zone_explanation_lines()));
    show_first_line(Memo1);
}

void Tf_set::TabSheet1Show() {
    m_xtsm->setPlainText(lines_text(shape_value_lines()));
    show_first_line(m_xtsm);
}

// Fills all four descriptions, including the extra-ball one while it is hidden, so nothing has to
// be loaded when it becomes visible.
void Tf_set::ts_lwrsetShow() {
    e_redlwr->setText(q(lwr_description(lwr_main_set)));
    e_bluelwr->setText(q(lwr_description(lwr_extra_set)));
    e_whlwr->setText(q(lwr_description(lwr_tail_set)));
    e_zbwlwr->setText(q(lwr_description(lwr_zbtail_set)));
}

// Shared by the four rule buttons. The rule comes by reference and is the live setting itself, so
// an accepted edit takes effect in memory as well as in the file.
void Tf_set::edit_rule(const QString& caption, tlwr_rule& rule, QLineEdit* description) {
    // The rules are written as one file: rules that never loaded would replace the user's.
    if (!may_edit_store(store_id::lwrset)) return;
    try {
        // The dialog gets a copy of the rule. Closing it without a result, or an exception while
        // it runs, leaves the live rule and the description as they were.
        const std::optional<tlwr_rule> edited = Tf_coldhotset::run({caption.toStdString(), rule});
        if (!edited) return;
        rule = *edited;
        description->setText(q(lwr_description(rule)));
        // Called after the assignment, because it takes no argument and has to find the new rule
        // in the shared settings.
        save_lwrset();
    } catch (const std::exception& e) {
        show_message(e.what());  // a number that is no number changes nothing
    }
}

void Tf_set::b_redlwrClick() {
    edit_rule(q(lottery_types.at(cur_lottery_type).main_label + "冷温热设置"), lwr_main_set, e_redlwr);
}

void Tf_set::b_bluelwrClick() {
    edit_rule(q(lottery_types.at(cur_lottery_type).extra_label + "冷温热设置"), lwr_extra_set, e_bluelwr);
}

void Tf_set::b_whlwrClick() { edit_rule("尾号冷温热设置", lwr_tail_set, e_whlwr); }

void Tf_set::b_zbwlwrClick() { edit_rule("指标尾数的冷温热设置", lwr_zbtail_set, e_zbwlwr); }

void Tf_set::ts_other_setShow() {
    // The two flags are read differently: any value but 0 ticks this box, while the automatic
    // update below is ticked by exactly 1.
    cb_nadrel_allow->setChecked(cpdatainfo.b_allow != 0);
    cb_nadrel_allowClick();
    // The setting is in milliseconds and the box in seconds, so 60000 shows as 60; a fraction of a
    // second is cut off.
    e_nadrel_interval->setValue(cpdatainfo.i_interval / 1000);
    cb_auto_gxsjq->setChecked(cpdatainfo.b_auto_gxsjq == 1);
}

// Greys the interval while the update notice is off. The box keeps its number, and
// b_modify_okClick still passes it on.
void Tf_set::cb_nadrel_allowClick() { e_nadrel_interval->setEnabled(cb_nadrel_allow->isChecked()); }

// Nothing on this tab is applied before this button is pressed; ticking the boxes changes the
// widgets alone.
void Tf_set::b_modify_okClick() {
    if (!may_edit_store(store_id::datainfo)) {
        ts_other_setShow();  // the edits show the settings in force again
        return;
    }
    e_nadrel_interval->interpretText();  // a number still being typed counts
    try {
        const poll_settings_outcome out =
            apply_poll_settings({cb_nadrel_allow->isChecked(), e_nadrel_interval->value(), cb_auto_gxsjq->isChecked()});
        // Shows the interval that was put in force, which may differ from the typed one.
        e_nadrel_interval->setValue(out.interval_seconds);
        // Runs only after the settings were applied without an exception, so a failure leaves the
        // running poll alone. The callback is empty when the page has no main window as its owner.
        if (restart_poll_) restart_poll_(out.timer_running, out.interval_ms);
    } catch (const std::exception& e) {
        show_message(e.what());
    }
}

void Tf_set::ts_whandsxShow() {
    // Each table has its own try, so a file that cannot be read gives a message and the other memo
    // is still filled.
    for (auto [kind, m] :
         {std::pair{property_kind::five_elements, m_property_wh}, std::pair{property_kind::zodiac, m_property_sx}}) {
        // Cleared before reading, so that a failed read leaves the memo empty with its sample
        // layout and not with old text.
        m->clear();
        try {
            m->setPlainText(lines_text(read_property_file_lines(kind)));
        } catch (const std::exception& e) {
            show_message(e.what());
        }
    }
}

// Passes on the whole memo, not just the changed years; the message prefix tells which of the two
// tables was not saved.
void Tf_set::save_property(property_kind kind, QPlainTextEdit* m) {
    try {
        save_property_file_lines(kind, memo_lines(m->toPlainText().toStdString()));
    } catch (const std::exception& e) {
        const char* what = kind == property_kind::five_elements ? "五行设置未保存：" : "生肖设置未保存：";
        show_message(what + std::string(e.what()));
    }
}

// Works on the table in use and does not touch the memo; the memo's text is read from the file
// again when the tab is next filled.
void Tf_set::reload_property(property_kind kind) {
    try {
        reload_property_table(kind);
    } catch (const std::exception& e) {
        show_message(e.what());
    }
}

void Tf_set::Button3Click() { save_property(property_kind::five_elements, m_property_wh); }
void Tf_set::Button4Click() { reload_property(property_kind::five_elements); }
void Tf_set::Button5Click() { save_property(property_kind::zodiac, m_property_sx); }
void Tf_set::Button6Click() { reload_property(property_kind::zodiac); }

void register_settings_page() {
    register_page_factory("f_set", [](QWidget* owner) {
        // An owner of another class, or none, gives null here; the page then gets an empty
        // callback and changes its settings without restarting a poll.
        auto* main = qobject_cast<Tf_main*>(owner);
        // Capturing the plain pointer is enough because the page is a child of this window and is
        // destroyed with it.
        auto* page = new Tf_set(owner, main ? Tf_set::poll_restart([main](bool running, int interval_ms) {
                                    main->restart_draw_poll(running, interval_ms);
                                })
                                            : Tf_set::poll_restart());
        return page_window{page, page};
    });
}

#include "trend/ui/tf_fxd.h"

#include <QApplication>
#include <QLabel>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "indicators/ui/signal_chart_view.h"
#include "platform/errors.h"
#include "platform/messages.h"
#include "shell/messages_ids.h"
#include "shell/ui/tf_main.h"
#include "store/lottery_types.h"
#include "trend/trend_page_files.h"
#include "trend/ui/trend_tab.h"
#include "trend/ui/ts_zbzhfx.h"
#include "trend/wheel_step_counter.h"

namespace {

// The tabs in their order, each at its own place of trend_sheet.
constexpr std::array<trend_tab_row, trend_tab_count> tab_rows{{
    {trend_sheet::zbzs, "ts_zbzs", "指标走势", false},
    {trend_sheet::ver_zsd, "ts_ver_zsd", "纵向走势", false},
    {trend_sheet::zbpxz, "ts_zbpxz", "指标剖析", false},
    {trend_sheet::hns, "ts_hns", "行列式", false},
    {trend_sheet::cgd, "ts_cgd", "常规数据表", false},
    {trend_sheet::fbd, "ts_fbd", "分布图", false},
    {trend_sheet::zhyltb, "ts_zhyltb", "遗漏图表", false},
    {trend_sheet::fqyltb, "ts_fqyltb", "蓝号遗漏图表", true},
    {trend_sheet::ws_zqyltb, "ts_ws_zqyltb", "尾号遗漏图表", false},
    {trend_sheet::zhb, "ts_zhb", "转换法杀值", false},
    {trend_sheet::extend, "ts_extend", "扩展系列一", false},
    {trend_sheet::extend2, "ts_extend2", "扩展系列二", false},
    {trend_sheet::zbzhfx, "ts_zbzhfx", "指标组合", false},
    {trend_sheet::zbzhxt, "ts_zbzhxt", "形态走势", false},
    {trend_sheet::zhxtdb, "ts_zhxtdb", "形态图表", false},
    {trend_sheet::jgd, "ts_jgd", "间隔分析", false},
    {trend_sheet::dgqzylzs, "ts_dgqzylzs", "号码遗漏走势", false},
    {trend_sheet::fhylzs, "ts_fhylzs", "副号遗漏走势", true},
    {trend_sheet::average, "ts_average", "离中量", true},
}};

constexpr bool rows_in_sheet_order() {
    for (std::size_t i = 0; i < tab_rows.size(); ++i)
        if (static_cast<std::size_t>(tab_rows[i].sheet) != i) return false;
    return true;
}
static_assert(trend_tab_count == trend_sheet_count && rows_in_sheet_order());

}  // namespace

const std::array<trend_tab_row, trend_tab_count>& trend_tab_rows() { return tab_rows; }

namespace {

constexpr int wheel_notch = 120;

// A file the page could not create or read is named; the page opens all the same.
template <class F>
void with_page_file(const std::string& file, F&& f) {
    try {
        f();
    } catch (const orvanta_error& e) {
        show_message("文件“" + file + "”无法创建或读取：" + e.what());
    }
}

}  // namespace

Tf_fxd::Tf_fxd(QWidget* owner) : QWidget(owner) {
    setObjectName("f_fxd");
    setWindowTitle(QString::fromUtf8("走势分析"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    pc_redfxd = new QTabWidget(this);
    pc_redfxd->setObjectName("pc_redfxd");
    layout->addWidget(pc_redfxd);
    const auto& rows = trend_tab_rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // A tab never shown gets no place on the tab row: a scrolling row whose last tabs are
        // hidden scrolls the chosen tab to its right end and disables its arrows. Its content is
        // made all the same and its hooks run.
        auto* sheet = new QWidget(rows[i].hidden ? static_cast<QWidget*>(this) : pc_redfxd);
        sheet->setObjectName(rows[i].name);
        sheets_[i] = sheet;
        auto* sheet_layout = new QVBoxLayout(sheet);
        sheet_layout->setContentsMargins(0, 0, 0, 0);
        if (const trend_tab_factory* factory = trend_tab_contents().find(rows[i].sheet)) {
            contents_[i] = (*factory)(sheet);
            sheet_layout->addWidget(contents_[i]->widget());
        } else {
            auto* label = new QLabel(
                QString::fromUtf8("“%1”尚未提供，暂时不能使用。").arg(QString::fromUtf8(rows[i].caption)), sheet);
            label->setAlignment(Qt::AlignCenter);
            sheet_layout->addWidget(label);
        }
        if (rows[i].hidden)
            sheet->hide();
        else
            pc_redfxd->addTab(sheet, QString::fromUtf8(rows[i].caption));
    }
    pc_redfxd->setCurrentIndex(0);
    connect(pc_redfxd, &QTabWidget::currentChanged, this, &Tf_fxd::pc_redfxdChange);
    with_page_file(combination_list_file_name(), [this] { combination_list_ = load_combination_list(); });
    // The list editor of the 指标组合 tab has written the file: the page reads it again.
    if (auto* zbzhfx = dynamic_cast<ts_zbzhfx*>(content("ts_zbzhfx")))
        connect(zbzhfx, &ts_zbzhfx::combination_list_changed, this, [this] {
            with_page_file(combination_list_file_name(), [this] { combination_list_ = load_combination_list(); });
        });
    qApp->installEventFilter(this);
}

Tf_fxd::~Tf_fxd() {
    if (qApp) qApp->removeEventFilter(this);
    for (trend_tab*& t : contents_) {
        delete t;
        t = nullptr;
    }
}

template <class F>
void Tf_fxd::for_each_content(F&& f) {
    for (trend_tab* t : contents_)
        if (t) f(*t);
}

trend_tab* Tf_fxd::content(const std::string& tab_name) const {
    const int row = row_of(tab_name);
    return row < 0 ? nullptr : contents_[static_cast<std::size_t>(row)];
}

int Tf_fxd::row_of(const std::string& tab_name) {
    const auto& rows = trend_tab_rows();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (tab_name == rows[i].name) return static_cast<int>(i);
    return -1;
}

int Tf_fxd::row_on_bar(int index) const {
    const QWidget* sheet = pc_redfxd->widget(index);
    for (std::size_t i = 0; i < sheets_.size(); ++i)
        if (sheet && sheets_[i] == sheet) return static_cast<int>(i);
    return -1;
}

int Tf_fxd::tab_index(const std::string& tab_name) const {
    const int row = row_of(tab_name);
    return row < 0 ? -1 : pc_redfxd->indexOf(sheets_[static_cast<std::size_t>(row)]);
}

void Tf_fxd::select_tab(const std::string& tab_name) {
    const int i = tab_index(tab_name);
    if (i >= 0) pc_redfxd->setCurrentIndex(i);
}

std::string Tf_fxd::active_tab_name() const {
    const int row = row_on_bar(pc_redfxd->currentIndex());
    return row < 0 ? std::string() : std::string(trend_tab_rows()[static_cast<std::size_t>(row)].name);
}

trend_tab* Tf_fxd::active_content() const {
    const int row = row_on_bar(pc_redfxd->currentIndex());
    return row < 0 ? nullptr : contents_[static_cast<std::size_t>(row)];
}

void Tf_fxd::pc_redfxdChange(int index) {
    const int row = row_on_bar(index);
    if (shown_row_ >= 0 && shown_row_ != row && contents_[static_cast<std::size_t>(shown_row_)])
        contents_[static_cast<std::size_t>(shown_row_)]->tab_hidden();
    shown_row_ = row;
    // A tab shows itself only on a page that shows; FormShow shows it otherwise.
    if (isVisible() && row >= 0)
        if (trend_tab* t = contents_[static_cast<std::size_t>(row)]) t->tab_shown();
}

void Tf_fxd::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous()) FormShow();
}

void Tf_fxd::FormShow() {
    for_each_content([](trend_tab& t) { t.page_shown(); });
    shown_row_ = row_on_bar(pc_redfxd->currentIndex());
    if (trend_tab* t = active_content()) t->tab_shown();
}

void Tf_fxd::FormMouseWheel(int delta) {
    // One event per notch: a touchpad's small deltas add up to one.
    wheel_remainder_ += delta;
    while (wheel_remainder_ >= wheel_notch || wheel_remainder_ <= -wheel_notch) {
        const int direction = wheel_remainder_ > 0 ? -1 : 1;
        wheel_remainder_ += direction * wheel_notch;
        if (!count_wheel_event()) continue;
        if (trend_tab* t = active_content()) t->wheel_step(direction);
    }
}

bool Tf_fxd::eventFilter(QObject* watched, QEvent* event) {
    // The page sees every wheel turn over any of its controls first, as its own handler; the
    // control still gets it. A turn of the real wheel is spontaneous only at its first delivery;
    // when the control leaves it, Qt passes the same event object up the parents as a
    // non-spontaneous one, which must not count again when it reaches the page. A turn sent by
    // the program counts when it reaches the page itself.
    if (event->type() == QEvent::Wheel && isVisible()) {
        auto* w = qobject_cast<QWidget*>(watched);
        const auto* wheel = static_cast<QWheelEvent*>(event);
        if (event->spontaneous()) {
            if (w && (w == this || isAncestorOf(w))) {
                last_wheel_ = event;
                last_wheel_time_ = static_cast<qint64>(wheel->timestamp());
                FormMouseWheel(wheel->angleDelta().y());
            }
        } else if (w == this) {
            const bool passed_up = event == last_wheel_ && static_cast<qint64>(wheel->timestamp()) == last_wheel_time_;
            if (!passed_up) FormMouseWheel(wheel->angleDelta().y());
            last_wheel_ = nullptr;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Tf_fxd::handle_message(int message) {
    switch (message) {
    case msg_draws_changed: wm_draws_changed(); break;
    case msg_lottery_changed: wm_lottery_changed(); break;
    case msg_settings_loaded: wm_settings_loaded(); break;
    case msg_indicators_changed: wm_indicators_changed(); break;
    default: break;
    }
}

void Tf_fxd::wm_draws_changed() {
    for_each_content([](trend_tab& t) { t.draws_changed(); });
    if (!isVisible()) return;
    const std::string active = active_tab_name();
    // The hidden tabs 副号遗漏走势 and 离中量 are not refreshed.
    if (active == "ts_fhylzs" || active == "ts_average") return;
    if (trend_tab* t = active_content()) t->refresh_after_draws();
}

void Tf_fxd::wm_lottery_changed() {
    const bool shown = pattern_tabs_shown(work_main_count);
    for (const char* name : {"ts_zbzhxt", "ts_zbzhfx", "ts_zhxtdb"}) pc_redfxd->setTabVisible(tab_index(name), shown);
    const std::string combination_file = combination_style_file_name(work_main_count);
    combination_styles_.clear();
    with_page_file(combination_file, [&] { combination_styles_ = load_style_lines(combination_file); });
    const std::string pattern_file = pattern_style_file_name(work_main_count);
    pattern_styles_.clear();
    with_page_file(pattern_file, [&] { pattern_styles_ = load_style_lines(pattern_file); });
    for_each_content([](trend_tab& t) { t.lottery_changed(); });
}

void Tf_fxd::refire_active_if(std::initializer_list<const char*> names) {
    const std::string active = active_tab_name();
    for (const char* name : names)
        if (active == name) {
            if (trend_tab* t = active_content()) t->tab_shown();
            return;
        }
}

void Tf_fxd::wm_settings_loaded() {
    if (!isVisible()) return;
    for_each_content([](trend_tab& t) { t.settings_loaded(); });
    refire_active_if({"ts_zbzs", "ts_zbpxz", "ts_ver_zsd"});
}

void Tf_fxd::wm_indicators_changed() {
    if (!isVisible()) return;
    for_each_content([](trend_tab& t) { t.indicators_changed(); });
    refire_active_if({"ts_zbzs", "ts_zbpxz"});
}

void Tf_fxd::apply_chart_options() {
    for_each_content([](trend_tab& t) { t.chart_options_changed(); });
}

void apply_chart_settings_to_charts() {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* page = qobject_cast<Tf_fxd*>(top)) page->apply_chart_options();
        for (Tf_fxd* page : top->findChildren<Tf_fxd*>()) page->apply_chart_options();
        for (signal_chart_view* chart : top->findChildren<signal_chart_view*>()) chart->apply_chart_settings();
        if (auto* chart = qobject_cast<signal_chart_view*>(top)) chart->apply_chart_settings();
    }
}

namespace {

// The trend page docked in the main window, made now when the main window's pages are open and it
// was not made yet; nullptr before that (and for a stand-in page).
Tf_fxd* trend_page() { return f_main->make_page("f_fxd") ? f_main->findChild<Tf_fxd*>("f_fxd") : nullptr; }

}  // namespace

void show_trend_tab(const std::string& tab_name) {
    if (!f_main) return;
    Tf_fxd* page = trend_page();
    if (page) page->select_tab(tab_name);
    f_main->click_menu_item("n_fxd");
    if (!page) {
        page = trend_page();
        if (page) page->select_tab(tab_name);
    }
}

/*
 * Shows the rows of the shared double_zone_page() model in a grid and turns buttons, menu entries
 * and dialogs into calls on that model. Control runs one way: a handler copies the needed input
 * into the model or passes it along, the model does the work, and refresh() then reads the grid,
 * the count label and the reward text back. Printing is the exception, as it ends without a
 * refresh. Row numbers follow the grid, where row 0 holds the headers, so grid row n is m.rows[n -
 * 1].
 */
#include "combination/ui/double_zone_page.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "combination/extra_zone_pages.h"
#include "combination/ui/extra_zone_widgets.h"
#include "combination/ui/tf_checkreward.h"
#include "combination/ui/tf_zh.h"
#include "combination/ui/zh_dialogs.h"
#include "combination/zh_bet_commands.h"
#include "store/lottery_types.h"
#include "shell/ui/edit_mask.h"
#include "shell/ui/tf_xgzh.h"

using namespace extra_zone_ui;

double_zone_view::double_zone_view(Tf_zh& window, QWidget* parent) : QWidget(parent), window_(window) {
    setObjectName("double_zone_view");
    sg_sqzh = zone_grid("sg_sqzh", this);
    m_reward = new QPlainTextEdit(this);
    m_reward->setObjectName("m_reward");
    m_reward->setReadOnly(true);
    m_reward->setFixedHeight(QFontMetrics(m_reward->font()).lineSpacing() * 2 + 12);
    l_sqzh_zs = new QLabel(this);
    l_sqzh_zs->setObjectName("l_sqzh_zs");
    cb_sqzh_style = new QComboBox(this);
    cb_sqzh_style->setObjectName("cb_sqzh_style");
    for (const char* s : {double_zone_texts::sequential, double_zone_texts::random, double_zone_texts::all_pairs})
        cb_sqzh_style->addItem(QString::fromUtf8(s));
    me_zh_jxzh = new QLineEdit(this);
    me_zh_jxzh->setObjectName("me_zh_jxzh");
    set_edit_mask(me_zh_jxzh, "!9999;1;_");
    me_zh_jxzh->setText(q(double_zone_page().random_count));
    me_zh_jxzh->setFixedWidth(QFontMetrics(me_zh_jxzh->font()).horizontalAdvance("00000") + 12);

    QPushButton* b_kszh = button("开始匹配", "b_kszh", this);
    QPushButton* Button14 = button("对奖", "Button14", this);
    QPushButton* b_zh_print = button("打印", "b_zh_print", this);
    QPushButton* b_zh_jxhm = button("机选组号", "b_zh_jxhm", this);
    QPushButton* b_sq_more = button(" 更多操作", "b_sq_more", this);
    // Capturing m by reference in the handlers binds the model object and not this local name, so
    // they stay valid after the constructor as long as the model lives.
    double_zone_model& m = double_zone_page();
    connect(b_kszh, &QPushButton::clicked, this, [this, &m] {
        // The combo box has no handler of its own: a newly chosen style reaches the model only
        // here, right before the matching that uses it.
        m.style = cb_sqzh_style->currentText().toStdString();
        m.b_kszhClick();
        refresh();
    });
    connect(Button14, &QPushButton::clicked, this, [this] { check_prizes(); });
    connect(b_zh_print, &QPushButton::clicked, this, [&m] {
        if (const auto format = Tf_printzh::run({}))
            m.b_zh_printClick(separator_of(format->between_numbers), separator_of(format->between_zones));
    });
    connect(b_zh_jxhm, &QPushButton::clicked, this, [this, &m] {
        // As with the style, the typed count is handed over as text only when the button is
        // pressed.
        m.random_count = me_zh_jxzh->text().toStdString();
        m.b_zh_jxhmClick();
        refresh();
    });

    pm_sqgl = new QMenu(this);
    pm_sqgl->setObjectName("pm_sqgl");
    // Each entry refreshes the view after its action, which is why add_row() and modify_row() do
    // not; check_prizes() hangs on a button and refreshes by itself.
    const auto entry = [this](const char* caption, const char* name, auto&& f) {
        QAction* a = pm_sqgl->addAction(QString::fromUtf8(caption));
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, [this, f] {
            f();
            refresh();
        });
    };
    entry("加到预测区", "MenuItem1", [this, &m] { m.MenuItem1Click(selected_row()); });
    entry("清除预测区", "MenuItem2", [&m] { m.MenuItem2Click(); });
    pm_sqgl->addSeparator();
    entry("保存组号", "MenuItem4", [&m] { m.MenuItem4Click(); });
    entry("载入组号", "MenuItem5", [&m] { m.MenuItem5Click(); });
    pm_sqgl->addSeparator();
    entry("添加组号", "MenuItem7", [this] { add_row(); });
    entry("删除组号", "MenuItem8", [this, &m] { m.MenuItem8Click(selected_row()); });
    entry("修改组号", "MenuItem9", [this] { modify_row(); });
    // For a scroll area such as the table, the signal's position is relative to the viewport.
    // Mapping it through the table itself would shift the menu by the frame and any visible
    // header.
    connect(sg_sqzh, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { pm_sqgl->popup(sg_sqzh->viewport()->mapToGlobal(at)); });
    connect(b_sq_more, &QPushButton::clicked, this,
            [this, b_sq_more] { pm_sqgl->popup(b_sq_more->mapToGlobal(QPoint(0, b_sq_more->height()))); });

    auto* controls = new QHBoxLayout;
    controls->addWidget(l_sqzh_zs);
    controls->addStretch(1);
    controls->addWidget(cb_sqzh_style);
    for (QWidget* w :
         {static_cast<QWidget*>(b_kszh), static_cast<QWidget*>(Button14), static_cast<QWidget*>(b_zh_print),
          static_cast<QWidget*>(b_zh_jxhm), static_cast<QWidget*>(me_zh_jxzh), static_cast<QWidget*>(b_sq_more)})
        controls->addWidget(w);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sg_sqzh, 1);
    layout->addWidget(m_reward);
    layout->addLayout(controls);
    refresh();
}

int32_t double_zone_view::selected_row() const { return selected_zone_row(sg_sqzh); }

namespace {
draw_edit_request pair_editor(const std::string& caption) {
    draw_edit_request r;
    r.caption = caption;
    r.show_issue = false;
    r.main_mask = bet_entry_mask(work_main_count);
    r.extra_mask = bet_entry_mask(work_extra_count);
    return r;
}
}  // namespace

void double_zone_view::add_row() {
    if (const auto typed = Tf_xgzh::run(pair_editor(bet_texts::add_caption)))
        double_zone_page().MenuItem7Click(typed->main, typed->extra);
}

void double_zone_view::modify_row() {
    double_zone_model& m = double_zone_page();
    const int32_t row = selected_row();
    // With 3 rows in the model, 1 to 3 go on to the dialog, while 0 is the header and 4 lies past
    // the end. The test also protects the index row - 1 below.
    if (row < 1 || row > static_cast<int32_t>(m.rows.size())) {
        m.MenuItem9Click(row, "", "");  // the message
        return;
    }
    draw_edit_request r = pair_editor("修改");
    const tdouble_zone_row& d = m.rows[static_cast<std::size_t>(row - 1)];
    // A row holds both zones in one sequence, the main numbers first. With 5 main and 2 extra
    // numbers, the main text takes 5 from position 0 and the extra text takes 2 from position 5.
    r.texts.main = zone_entry_text(d, 0, work_main_count);
    r.texts.extra = zone_entry_text(d, work_main_count, work_extra_count);
    if (const auto typed = Tf_xgzh::run(r)) m.MenuItem9Click(row, typed->main, typed->extra);
}

void double_zone_view::check_prizes() {
    const tcpstyle& t = lottery_types[cur_lottery_type];
    const auto typed = Tf_checkreward::run(
        {bet_entry_mask(work_main_count), bet_entry_mask(work_extra_count), t.main_label, t.extra_label});
    // Without typed numbers the model keeps its earlier prize results and the view stays as it
    // was.
    if (!typed) return;
    double_zone_page().Button14Click(typed->main, typed->extra);
    refresh();
}

void double_zone_view::refresh() {
    const double_zone_model& m = double_zone_page();
    const int numbers = work_main_count + work_extra_count;
    const auto count = static_cast<int>(m.rows.size());
    const std::vector<std::string> headers = m.headers();
    // The headers and the count are copied so that the function stays usable after refresh()
    // returns, while cell texts are read from the model when asked for. With 3 rows the grid gets
    // 4, the first for the headers. headers() must give a text for each of the numbers + 2
    // columns, since at() throws beyond its end.
    show_zone_grid(sg_sqzh, count + 1, numbers + 2, [headers, count](int r, int c) -> std::string {
        if (r == 0) return headers.at(static_cast<std::size_t>(c));
        if (r > count) return {};
        return double_zone_page().cell(r, c);
    });
    // The prize column is the last one: 5 main and 2 extra numbers give columns 0 to 8, and column
    // 8 is hidden while the model has no prizes to show.
    sg_sqzh->setColumnHidden(numbers + 1, !m.prize_column);
    l_sqzh_zs->setText(q(m.count_label));
    m_reward->setPlainText(q(m.reward_memo));
}

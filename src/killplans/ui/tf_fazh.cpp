/*
 * Shows the synthesis of the kill plans in two tabs: a comparison for one issue and a combination
 * running from a start issue. Opening the window fills the issue boxes from work_set, then
 * computes the visible tab. Each build reads its tab's controls through settings_of, computes a
 * result and refills the grid, from which the exports later read. A change of plan type has to
 * pass through style_changed before a build, as that sets the permitted formula count. Both tabs
 * share the plan order and mirror the count and list order chosen by the user.
 */
#include "killplans/ui/tf_fazh.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QCoreApplication>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <functional>

#include "combination/zh_bet_commands.h"
#include "combination/zh_inbox.h"
#include "killplans/kill_plans_model.h"
#include "killplans/plan_synthesis_export.h"
#include "killplans/ui/analysis_dialog.h"
#include "killplans/ui/tf_fazh_set.h"
#include "killplans/ui/tf_tdsh.h"
#include "platform/ui/qt_text.h"
#include "platform/messages.h"
#include "shell/desktop.h"
#include "shell/ui/shared_dialog.h"
#include "shell/ui/workbook_export.h"
#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "store/tdm_record.h"

namespace {

constexpr const char* fazh_forecast_text = "预测期";
constexpr const char* fazh_load_custom_kill_text =
    "请返回到提胆杀号中的自定义杀号面版中载入自定义杀号，才能使用些功能。";

// Paints list cells value by value, red where the row's numbers hold the value.
class fazh_list_delegate final : public QStyledItemDelegate {
public:
    // Both callbacks are asked at paint time, so the delegate holds no data of its own and follows
    // a rebuilt grid without being told.
    fazh_list_delegate(QObject* parent, std::function<bool(int col)> is_list,
                       std::function<std::string(int row)> numbers)
        : QStyledItemDelegate(parent), is_list_(std::move(is_list)), numbers_(std::move(numbers)) {}
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QString text = index.data().toString();
        // Each way out restores the painter, because the view goes on to use it for other cells
        // and this clip and pen must not carry over.
        p->save();
        p->setClipRect(option.rect);  // a long list stops at its cell's edge
        p->fillRect(option.rect, (option.state & QStyle::State_Selected) ? QColor(220, 230, 250) : Qt::white);
        // Plain columns are centred in the colour set_fazh_cell stored with the item, or in black
        // when the item has none.
        if (!is_list_(index.column())) {
            p->setPen(index.data(Qt::ForegroundRole).isValid() ? index.data(Qt::ForegroundRole).value<QBrush>().color()
                                                               : QColor(Qt::black));
            p->drawText(option.rect, Qt::AlignCenter, text);
            p->restore();
            return;
        }
        const std::string numbers = numbers_(index.row());
        // Values are laid out by hand because one drawText call has a single colour. Each starts
        // where the one before ended plus a space: in "03 08" with 08 among the row's numbers, 03
        // is drawn black and 08 red beside it.
        int x = option.rect.left() + 2;
        const QFontMetrics fm(option.font);
        for (const synthesis_field& f : synthesis_fields(text.toStdString(), numbers)) {
            const QString t = q(f.text);
            p->setPen(f.hit ? QColor(255, 0, 0) : QColor(Qt::black));
            p->drawText(QRect(x, option.rect.top(), fm.horizontalAdvance(t) + 2, option.rect.height()),
                        Qt::AlignVCenter | Qt::AlignLeft, t);
            x += fm.horizontalAdvance(t + " ");
        }
        p->restore();
    }

private:
    std::function<bool(int)> is_list_;
    std::function<std::string(int)> numbers_;
};

QTableWidget* make_fazh_grid(QWidget* parent, const char* name) {
    auto* grid = new QTableWidget(parent);
    grid->setObjectName(name);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setStyleSheet(
        "QHeaderView::section { background-color: rgb(251,183,166); color: black; }");
    // Cells can be edited. The combination export reads them as they stand and so takes the edits
    // along, while the comparison export first rebuilds its grid.
    grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    return grid;
}

QComboBox* make_fazh_combo(QWidget* parent, const char* name, const std::vector<std::string>& items, bool editable) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(editable);
    for (const std::string& item : items) combo->addItem(q(item));
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    if (editable) combo->setMinimumContentsLength(9);  // an issue of seven digits with room
    return combo;
}

QLineEdit* make_fazh_edit(QWidget* parent, const char* name, const QColor& color) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    // Read-only still lets the user select and copy the text, and the palette keeps the given
    // colour.
    edit->setReadOnly(true);
    QPalette pal = edit->palette();
    pal.setColor(QPalette::Text, color);
    edit->setPalette(pal);
    return edit;
}

void set_fazh_cell(QTableWidget* grid, int r, int c, const std::string& text, const QColor& color = Qt::black) {
    // The grid owns the item from setItem on and deletes the one that stood in that cell before.
    auto* item = new QTableWidgetItem(q(text));
    item->setForeground(color);
    grid->setItem(r, c, item);
}

std::vector<std::string> fazh_width_items() {
    // The default must stay first, since the width code recognises it by index 0 and converts the
    // text of the other entries to pixels. The loop continues from 250 to 1000 in steps of 50.
    std::vector<std::string> items{"默认", "50", "60", "70", "80", "90", "100", "110", "150", "200"};
    for (int w = 250; w <= 1000; w += 50) items.push_back(std::to_string(w));
    return items;
}

// Room for main_max two-digit values with their spacing, measured in the grid's own font so that
// the width follows the font.
int fazh_list_width(const QTableWidget* grid) { return grid->fontMetrics().horizontalAdvance(" 00  ") * main_max; }

// Tells a failed conversion apart from a real 0, as toInt alone returns 0 for both. " 12 " gives
// 12; an empty text or "12a" gives nothing.
std::optional<int> fazh_whole_number(const QString& text) {
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (!ok) return std::nullopt;
    return v;
}

}  // namespace

Tf_fazh::Tf_fazh(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("f_fazh");
    setWindowTitle("方案综合");
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    auto* layout = new QVBoxLayout(this);
    // A 10-pixel margin stays on the right and at the bottom of the page control.
    layout->setContentsMargins(5, 5, 10, 10);
    layout->addWidget(PageControl1);
    make_comparison_tab();
    make_combination_tab();
    // Connected last, because handlers of one tab also set boxes of the other, and because filling
    // the boxes before this point starts no build.
    connect_controls();
    resize(953, 642);
}

Tf_fazh& Tf_fazh::instance() {
    // The QPointer turns null when the window is deleted, by its owner or at quit, so a later call
    // makes a new window and the quit handler then deletes a null pointer, which does nothing.
    static QPointer<Tf_fazh> window;
    if (!window) {
        window = new Tf_fazh(shared_dialog_owner());
        // Gone with the program's windows, before the application object.
        if (QCoreApplication* app = QCoreApplication::instance())
            QObject::connect(app, &QCoreApplication::aboutToQuit, [] { delete window.data(); });
    }
    return *window;
}

void Tf_fazh::keyPressEvent(QKeyEvent* event) {
    // A plain QWidget does not close on Escape as a QDialog does. Escape with a modifier goes to
    // the base class like other keys.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        close();
    else
        QWidget::keyPressEvent(event);
}

void Tf_fazh::open_from(Tf_tdsh& page) {
    close_analysis_dialog();
    Tf_fazh& w = instance();
    const QPoint at = page.mapToGlobal(QPoint(0, 0));
    w.move(at.x(), 30);
    // The window takes the page's size but never less than 953 by 642: a page of 800 by 700 gives
    // 953 by 700.
    w.resize(std::max(page.width(), 953), std::max(page.height(), 642));
    // Has to come before form_show, where style_changed reads the indicator and drops back to the
    // first type if the custom one is chosen without it.
    w.set_custom_indicator(loaded_custom_kill_indicator(page.model()));
    w.show();
    w.raise();
    w.form_show();
}

// Builds what the two tabs have in common. tab_name supplies the object names, "fabj" giving
// ts_fabj, sg_fabj and b_fabj_refresh, while the export button's name is passed separately because
// it does not follow that pattern. The page and grid come back through the reference parameters;
// the button row is filled here, but the caller places it in the box's layout.
QGroupBox* Tf_fazh::make_tab(const char* caption, const std::string& tab_name, const char* excel_name, QWidget*& page,
                             QTableWidget*& grid, QHBoxLayout* buttons) {
    page = named(new QWidget, q("ts_" + tab_name));
    PageControl1->addTab(page, caption);
    grid = make_fazh_grid(page, ("sg_" + tab_name).c_str());
    auto* box = named(new QGroupBox(page), q("gb_" + tab_name));
    // Handlers capture this flag by value, since tab_name refers to a string that is gone by the
    // time a button is clicked.
    const bool comparison = tab_name == "fabj";
    const auto button = [&](const char* caption, const std::string& name, auto clicked) {
        auto* b = named(new QPushButton(caption, box), q(name));
        buttons->addWidget(b);
        connect(b, &QPushButton::clicked, this, clicked);
    };
    button("更新", "b_" + tab_name + "_refresh", [this, comparison] {
        if (comparison)
            build_comparison();
        else
            build_combination();
    });
    button("方案组合设置", "b_" + tab_name + "_fazhset", [this, comparison] { open_selection_dialog(comparison); });
    button("过滤条件", "b_" + tab_name + "_filtercond", [] { combination_inbox().add_number_group(); });
    // The tab's widgets are made after its box: the handler reads them when it runs.
    button("自定义指标过滤", "b_" + tab_name + "_selfzb_filter", [this, comparison] {
        if (comparison)
            transfer_indicator(cb_fabj_style, e_fabj_zbm);
        else
            transfer_indicator(cb_fazh_style, e_fazh_zbm);
    });
    button("导出数据至excel", excel_name, [this, comparison] { export_tab(comparison); });
    auto* v = new QVBoxLayout(page);
    v->addWidget(grid, 1);
    v->addWidget(box, 0, Qt::AlignHCenter);
    return box;
}

void Tf_fazh::make_comparison_tab() {
    auto* buttons = new QHBoxLayout;
    QGroupBox* box = make_tab("方案比较", "fabj", "Button1", ts_fabj, sg_fabj, buttons);
    cb_fabj_ycq = make_fazh_combo(box, "cb_fabj_ycq", {}, false);
    e_fabj_ycq = make_fazh_edit(box, "e_fabj_ycq", QColor(255, 0, 0));
    // The sample has the form analysed_issue_changed writes: main numbers, then a dash and the
    // extra ones.
    e_fabj_ycq->setMinimumWidth(e_fabj_ycq->fontMetrics().horizontalAdvance("03 08 15 21 27 30 -09 10 ") + 10);
    // A first filling only; style_changed refills the box up to the limit of the chosen type.
    cb_fabj_gsgs = make_fazh_combo(box, "cb_fabj_gsgs", number_items(60), true);
    cb_fabj_gsgs->setCurrentText("5");
    // The index of the chosen entry is cast to synthesis_type, so these names must stand in the
    // order of the enum.
    cb_fabj_style = make_fazh_combo(box, "cb_fabj_style", synthesis_type_names(), false);
    cb_fabj_lbxs = make_fazh_combo(box, "cb_fabj_lbxs", synthesis_order_names(), false);
    l_fabj_zbm = named(new QLabel("指标名称：", box), "l_fabj_zbm");
    e_fabj_zbm = make_fazh_edit(box, "e_fabj_zbm", QColor(0, 0, 255));
    l_fabj_zbz = named(new QLabel("当前指标值：", box), "l_fabj_zbz");
    e_fabj_zbz = make_fazh_edit(box, "e_fabj_zbz", QColor(0, 0, 255));
    auto* g = new QGridLayout(box);
    g->addWidget(new QLabel("分析期号：", box), 0, 0);
    g->addWidget(cb_fabj_ycq, 0, 1);
    g->addWidget(new QLabel("开奖号：", box), 0, 2);
    g->addWidget(e_fabj_ycq, 0, 3, 1, 3);
    g->addWidget(new QLabel("使用公式个数：", box), 1, 0);
    g->addWidget(cb_fabj_gsgs, 1, 1);
    g->addWidget(new QLabel("方案类型：", box), 1, 2);
    g->addWidget(cb_fabj_style, 1, 3);
    g->addWidget(new QLabel("列表显示：", box), 1, 4);
    g->addWidget(cb_fabj_lbxs, 1, 5);
    g->addWidget(l_fabj_zbm, 2, 0);
    g->addWidget(e_fabj_zbm, 2, 1, 1, 3);
    g->addWidget(l_fabj_zbz, 2, 4);
    g->addWidget(e_fabj_zbz, 2, 5);
    g->addLayout(buttons, 3, 0, 1, 6);
    // Column 1 holds the lists. All rows belong to the one analysed issue and are matched against
    // the same numbers; for the forecast an empty text is passed, as nothing has been drawn yet.
    // The grid is the delegate's parent and so deletes it, which setItemDelegate alone would not
    // arrange.
    sg_fabj->setItemDelegate(new fazh_list_delegate(
        sg_fabj, [](int col) { return col == 1; },
        [this](int) { return comparison_forecast_ ? std::string() : analysed_numbers_; }));
    // These belong to the custom type alone; style_changed shows them when it is chosen.
    for (QWidget* w : std::initializer_list<QWidget*>{l_fabj_zbm, e_fabj_zbm, l_fabj_zbz, e_fabj_zbz}) w->hide();
}

void Tf_fazh::make_combination_tab() {
    auto* buttons = new QHBoxLayout;
    QGroupBox* box = make_tab("方案组合", "fazh", "Button2", ts_fazh, sg_fazh, buttons);
    cb_fazh_qsq = make_fazh_combo(box, "cb_fazh_qsq", {}, true);
    cb_fazh_gsgs = make_fazh_combo(box, "cb_fazh_gsgs", number_items(60), true);
    cb_fazh_gsgs->setCurrentText("5");
    cb_fazh_lbxs = make_fazh_combo(box, "cb_fazh_lbxs", synthesis_order_names(), false);
    cb_fazh_style = make_fazh_combo(box, "cb_fazh_style", synthesis_type_names(), false);
    l_fazh_zbm = named(new QLabel("指标名称：", box), "l_fazh_zbm");
    e_fazh_zbm = make_fazh_edit(box, "e_fazh_zbm", QColor(0, 0, 255));
    cb_fazh_width = make_fazh_combo(box, "cb_fazh_width", fazh_width_items(), false);
    cb_fazh_lastwidth = make_fazh_combo(box, "cb_fazh_lastwidth", fazh_width_items(), false);
    auto* g = new QGridLayout(box);
    g->addWidget(new QLabel("起始期：", box), 0, 0);
    g->addWidget(cb_fazh_qsq, 0, 1);
    g->addWidget(new QLabel("使用公式个数：", box), 0, 2);
    g->addWidget(cb_fazh_gsgs, 0, 3);
    g->addWidget(new QLabel("列表显示：", box), 0, 4);
    g->addWidget(cb_fazh_lbxs, 0, 5);
    g->addWidget(new QLabel("方案类型：", box), 0, 6);
    g->addWidget(cb_fazh_style, 0, 7);
    g->addWidget(new QLabel("列宽：", box), 1, 0);
    g->addWidget(cb_fazh_width, 1, 1);
    g->addWidget(new QLabel("组合格的列宽：", box), 1, 2);
    g->addWidget(cb_fazh_lastwidth, 1, 3);
    g->addWidget(l_fazh_zbm, 1, 4);
    g->addWidget(e_fazh_zbm, 1, 5, 1, 3);
    g->addLayout(buttons, 2, 0, 1, 8);
    // Lists start at column 3, and each row is matched against its own numbers in column 2, unlike
    // the comparison, where one issue serves all rows. A row without that item has no numbers to
    // match.
    sg_fazh->setItemDelegate(new fazh_list_delegate(
        sg_fazh, [](int col) { return col >= 3; },
        [this](int row) {
            const QTableWidgetItem* item = sg_fazh->item(row, 2);
            return item ? item->text().toStdString() : std::string();
        }));
    l_fazh_zbm->hide();
    e_fazh_zbm->hide();
}

void Tf_fazh::export_tab(bool comparison) {
    if (comparison) {
        // Recomputed first so the sheet fits the current controls. If style_changed refuses, it
        // has already switched the type, and that change has run the build through its own signal.
        if (style_changed(cb_fabj_style, cb_fabj_gsgs, true)) build_comparison();
        export_sheet(comparison_export());
        return;
    }
    // The combination grid is exported as it stands, without another long calculation; the answer
    // decides how much of it goes into the sheet.
    const bool all =
        ask_yes_no("如果想导出当前图表中所有的数据，请选“是”;如果只导出方案组合数据，请选“否”？", "选择", answer::yes);
    export_sheet(combination_export(all));
}

void Tf_fazh::connect_controls() {
    connect(cb_fabj_style, &QComboBox::currentIndexChanged, this, [this] {
        // The build waits for a true result, because on false the type has been reset and that
        // reset has already started its own build.
        if (style_changed(cb_fabj_style, cb_fabj_gsgs, true)) build_comparison();
    });
    connect(cb_fazh_style, &QComboBox::currentIndexChanged, this, [this] {
        if (style_changed(cb_fazh_style, cb_fazh_gsgs, false)) build_combination();
    });
    connect(cb_fabj_ycq, &QComboBox::currentIndexChanged, this, [this] {
        analysed_issue_changed();
        build_comparison();
    });
    // The text signal also reports a typed count, which need not match an entry. The other tab's
    // box is set with its signals blocked; otherwise its handler would build the hidden tab as
    // well. Choosing 8 here thus builds the comparison alone, and the combination picks up the 8
    // when its tab is shown.
    connect(cb_fabj_gsgs, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        const QSignalBlocker quiet(cb_fazh_gsgs);
        cb_fazh_gsgs->setCurrentText(t);
        build_comparison();
    });
    connect(cb_fazh_gsgs, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        const QSignalBlocker quiet(cb_fabj_gsgs);
        cb_fabj_gsgs->setCurrentText(t);
        build_combination();
    });
    // The list order is mirrored in the same way as the count, with one build for the tab being
    // used.
    connect(cb_fabj_lbxs, &QComboBox::currentIndexChanged, this, [this](int i) {
        const QSignalBlocker quiet(cb_fazh_lbxs);
        cb_fazh_lbxs->setCurrentIndex(i);
        build_comparison();
    });
    connect(cb_fazh_lbxs, &QComboBox::currentIndexChanged, this, [this](int i) {
        const QSignalBlocker quiet(cb_fabj_lbxs);
        cb_fabj_lbxs->setCurrentIndex(i);
        build_combination();
    });
    connect(cb_fazh_qsq, &QComboBox::currentIndexChanged, this, &Tf_fazh::build_combination);
    connect(cb_fazh_width, &QComboBox::currentIndexChanged, this, [this] {
        const int w = cb_fazh_width->currentIndex() == 0 ? 150 : cb_fazh_width->currentText().toInt();
        for (int c = 3; c < sg_fazh->columnCount(); ++c) sg_fazh->setColumnWidth(c, w);
    });
    connect(cb_fazh_lastwidth, &QComboBox::currentIndexChanged, this, [this] {
        // Columns 0 to 2 are not lists, so with fewer than four there is no combined column to
        // widen.
        if (sg_fazh->columnCount() < 4) return;
        sg_fazh->setColumnWidth(sg_fazh->columnCount() - 1, cb_fazh_lastwidth->currentIndex() == 0
                                                                ? fazh_list_width(sg_fazh)
                                                                : cb_fazh_lastwidth->currentText().toInt());
    });
    // The tab coming into view is computed anew, because mirrored settings, or a new plan order
    // chosen on the other tab, have not reached its grid yet.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int) {
        if (PageControl1->currentWidget() == ts_fazh) {
            if (style_changed(cb_fazh_style, cb_fazh_gsgs, false)) build_combination();
        } else if (style_changed(cb_fabj_style, cb_fabj_gsgs, true)) {
            build_comparison();
        }
    });
}

void Tf_fazh::set_custom_indicator(const std::string& code) {
    e_fabj_zbm->setText(q(code));
    e_fazh_zbm->setText(q(code));
}

void Tf_fazh::form_show() {
    // Remembered before the rows are walked and put back afterwards if it is still a row number
    // from 1 to the record count.
    const int32_t current = work_set.rec_no();
    {
        // Clearing and filling would otherwise fire the change handlers and start builds on
        // half-filled boxes. The blockers end with this scope, before the visible tab is built.
        const QSignalBlocker a(cb_fabj_ycq);
        const QSignalBlocker b(cb_fazh_qsq);
        cb_fabj_ycq->clear();
        cb_fazh_qsq->clear();
        for (int32_t r = 1; r <= work_set.record_count(); ++r) {
            const int32_t issue = work_set.row(r).fields[0];
            // The forecast row has no place among the issues. The comparison offers it as a text
            // entry at the end instead, and the start box leaves it out.
            if (issue == forecast_issue) continue;
            cb_fabj_ycq->addItem(QString::number(issue));
            cb_fazh_qsq->addItem(QString::number(issue));
        }
        cb_fabj_ycq->addItem(fazh_forecast_text);
        cb_fabj_ycq->setCurrentIndex(cb_fabj_ycq->count() - 1);
        // The start issue: 50 before the newest, or the first of a shorter history.
        cb_fazh_qsq->setCurrentIndex(std::max(0, cb_fazh_qsq->count() - 51));
    }
    if (current > 0 && current <= work_set.record_count()) work_set.set_rec_no(current);
    // Called directly, since the blocked signals did not report the new choice. Only the visible
    // tab is built after this.
    analysed_issue_changed();
    if (PageControl1->currentWidget() == ts_fazh) {
        if (style_changed(cb_fazh_style, cb_fazh_gsgs, false)) build_combination();
    } else if (style_changed(cb_fabj_style, cb_fabj_gsgs, true)) {
        build_comparison();
    }
}

// Fits the tab's controls to the chosen type and returns whether the caller may build. It returns
// false only when the custom type lacks its indicator. The count box is refilled silently, so a
// count lowered here is not mirrored to the other tab.
bool Tf_fazh::style_changed(QComboBox* style, QComboBox* count, bool comparison) {
    // An index of -1, with nothing chosen, is taken as the first type.
    const auto type = static_cast<synthesis_type>(std::max(0, style->currentIndex()));
    const bool custom = type == synthesis_type::selfsh;
    QLineEdit* indicator = comparison ? e_fabj_zbm : e_fazh_zbm;
    if (custom && indicator->text().isEmpty()) {
        show_message(fazh_load_custom_kill_text);
        style->setCurrentIndex(0);  // runs the change again for 红码杀号
        return false;
    }
    if (comparison) {
        for (QWidget* w : std::initializer_list<QWidget*>{l_fabj_zbm, e_fabj_zbm, l_fabj_zbz, e_fabj_zbz})
            w->setVisible(custom);
    } else {
        l_fazh_zbm->setVisible(custom);
        e_fazh_zbm->setVisible(custom);
    }
    const int n = synthesis_rules(type).formulas;
    const QSignalBlocker quiet(count);
    // Saved before clear, which empties the edit field along with the entries.
    const QString text = count->currentText();
    count->clear();
    for (const std::string& item : number_items(n)) count->addItem(q(item));
    const std::optional<int> wanted = fazh_whole_number(text);
    // Only a number above the limit is changed: with a limit of 20, 30 becomes 20 and 8 stays.
    // Text that is no number is kept as typed, for settings_of to refuse.
    count->setCurrentText(wanted && *wanted > n ? QString::number(n) : text);
    return true;
}

// Collects one tab's controls for a calculation. The user has already been told when it returns
// nothing, so callers simply stop. A count of 0 is accepted, a negative one is not.
std::optional<synthesis_settings> Tf_fazh::settings_of(QComboBox* style, QComboBox* count, QComboBox* order) const {
    synthesis_settings s;
    s.type = static_cast<synthesis_type>(std::max(0, style->currentIndex()));
    const std::optional<int> n = fazh_whole_number(count->currentText());
    if (!n || *n < 0) {
        show_message("使用公式个数必须是整数");
        return std::nullopt;
    }
    s.formula_count = *n;
    s.list_order = std::max(0, order->currentIndex());
    s.plan_order = plan_order_;
    // The style box passed in tells which tab is asking, and so whose indicator field applies.
    s.indicator_code = (style == cb_fabj_style ? e_fabj_zbm : e_fazh_zbm)->text().toStdString();
    return s;
}

void Tf_fazh::analysed_issue_changed() {
    const QString text = cb_fabj_ycq->currentText();
    // The list delegate reads this flag while painting, to leave out the marks for an issue not
    // yet drawn.
    comparison_forecast_ = text == fazh_forecast_text;
    if (comparison_forecast_) {
        e_fabj_ycq->setText("尚未开奖");
        return;
    }
    const std::optional<int> issue = fazh_whole_number(text);
    // Testing issue in the loop condition keeps the loop from running at all on text that is no
    // number.
    for (int32_t r = 1; issue && r <= work_set.record_count(); ++r) {
        const tdm_record& row = work_set.row(r);
        if (row.fields[0] != *issue) continue;
        // Moves the current record of work_set to the analysed issue, a change that lasts beyond
        // this window's own use.
        work_set.set_rec_no(r);
        std::string numbers;
        // Field 0 is the issue and the numbers follow it. With six main and two extra numbers,
        // fields 1 to 6 come first, then a dash directly before field 7, then field 8. The
        // tdm_field_count bound keeps the second loop inside the record.
        for (int f = 1; f <= work_main_count; ++f) numbers += format_ball_number(row.fields[f]) + " ";
        if (work_extra_count > 0) {
            numbers += "-";
            for (int f = work_main_count + 1; f <= work_main_count + work_extra_count && f < tdm_field_count; ++f)
                numbers += format_ball_number(row.fields[f]) + " ";
        }
        e_fabj_ycq->setText(q(numbers));
        return;
    }
}

void Tf_fazh::build_comparison() {
    const std::optional<synthesis_settings> s = settings_of(cb_fabj_style, cb_fabj_gsgs, cb_fabj_lbxs);
    if (!s) return;
    const synthesis_type_rules rules = synthesis_rules(s->type);
    // Stays empty for the forecast, which is how compare_plans is asked for it.
    std::optional<int32_t> issue;
    if (cb_fabj_ycq->currentText() != fazh_forecast_text) {
        issue = fazh_whole_number(cb_fabj_ycq->currentText());
        if (!issue) {
            show_message("分析期号必须是整数");
            return;
        }
    }
    const synthesis_comparison c = compare_plans(history_for_plan_job(), kill_plans(), *s, issue);
    // clear drops the headings with the cells but keeps the grid's size, so the counts and
    // headings are set again each time.
    sg_fabj->clear();
    sg_fabj->setColumnCount(5);
    sg_fabj->setRowCount(static_cast<int>(c.rows.size()));
    QStringList headers;
    for (const std::string& h : rules.headers) headers << q(h);
    headers << "";
    sg_fabj->setHorizontalHeaderLabels(headers);
    sg_fabj->setColumnWidth(1, fazh_list_width(sg_fabj));
    // Both are taken from the result just computed, so that the delegate marks the new lists
    // against the issue they belong to.
    comparison_forecast_ = !issue.has_value();
    analysed_numbers_ = c.numbers;
    e_fabj_zbz->setText(c.indicator_value ? QString::number(*c.indicator_value) : QString());
    for (std::size_t r = 0; r < c.rows.size(); ++r) {
        const int row = static_cast<int>(r);
        set_fazh_cell(sg_fabj, row, 0, c.rows[r].label, QColor(0, 0, 255));
        // An incomplete result still shows its row labels, with the other columns left empty.
        if (!c.complete) continue;
        set_fazh_cell(sg_fabj, row, 1, c.rows[r].list);
        set_fazh_cell(sg_fabj, row, 2, std::to_string(c.rows[r].count));
        // A missing hit count is shown as unknown, so it cannot be read as a count of 0.
        set_fazh_cell(sg_fabj, row, 3, c.rows[r].hits ? std::to_string(*c.rows[r].hits) : std::string("未知"));
    }
    if (c.message) show_message(*c.message);
    sg_fabj->setCurrentCell(sg_fabj->rowCount() - 1, 1);
}

void Tf_fazh::build_combination() {
    const std::optional<synthesis_settings> s = settings_of(cb_fazh_style, cb_fazh_gsgs, cb_fazh_lbxs);
    if (!s) return;
    // The start box can be typed in, so its text may be no number. That is settled before the long
    // job starts.
    const std::optional<int> start = fazh_whole_number(cb_fazh_qsq->currentText());
    if (!start) {
        show_message("起始期必须是整数");
        return;
    }
    // The job reads this snapshot, taken here on the thread that owns work_set.
    const history_snapshot history = history_for_plan_job();
    synthesis_combination g;
    // The job writes its result into g, which is read only once run_long_job has returned. The
    // control is handed on to combine_plans, whose result then says whether it was cancelled.
    const bool done = run_long_job("正在计算中，请稍候...", [&](job_control& control) {
        g = combine_plans(history, kill_plans(), *s, *start, &control);
    });
    if (!done || g.cancelled) return;  // the grid keeps what it showed
    if (g.cells.empty()) {             // a start issue that no row has: refused, the grid kept
        if (g.message) show_message(*g.message);
        return;
    }
    sg_fazh->clear();
    sg_fazh->setColumnCount(g.columns());
    // The first row of cells holds the headings, so 51 rows of cells make 50 grid rows, and cell
    // row r lands in grid row r - 1.
    sg_fazh->setRowCount(std::max(0, static_cast<int>(g.cells.size()) - 1));
    QStringList headers;
    for (const std::string& h : g.cells.front()) headers << q(h);
    sg_fazh->setHorizontalHeaderLabels(headers);
    // Column 2 is set in blue; it holds the numbers against which the delegate matches the lists
    // of its row.
    for (std::size_t r = 1; r < g.cells.size(); ++r)
        for (std::size_t c = 0; c < g.cells[r].size(); ++c)
            set_fazh_cell(sg_fazh, static_cast<int>(r - 1), static_cast<int>(c), g.cells[r][c],
                          c == 2 ? QColor(0, 0, 255) : QColor(Qt::black));
    // Follows setColumnCount, because columns just added start with the default width.
    apply_widths();
    if (sg_fazh->rowCount() > 0) sg_fazh->setCurrentCell(sg_fazh->rowCount() - 1, 1);
    if (g.message) show_message(*g.message);
}

void Tf_fazh::apply_widths() {
    const QFontMetrics fm = sg_fazh->fontMetrics();
    const auto type = static_cast<synthesis_type>(std::max(0, cb_fazh_style->currentIndex()));
    // Column 2 is measured by a sample that depends on the type: single digits for hmsw, a short
    // word for selfsh and the heading itself for lmsh.
    std::string sample = " 00 01 02 03 04 05 06 ";
    if (type == synthesis_type::hmsw) sample = " 0 1 2 3 4 5 6 ";
    if (type == synthesis_type::selfsh) sample = "指标  ";
    if (type == synthesis_type::lmsh) sample = synthesis_numbers_header(type) + "    ";
    if (sg_fazh->columnCount() > 2) sg_fazh->setColumnWidth(2, fm.horizontalAdvance(q(sample)) + 8);
    const int plan_width = cb_fazh_width->currentIndex() <= 0 ? 150 : cb_fazh_width->currentText().toInt();
    // Stops before the last column, which has its own width box. With six columns, 3 and 4 get the
    // plan width and 5 the last one; with four, column 3 is already the last.
    for (int c = 3; c + 1 < sg_fazh->columnCount(); ++c) sg_fazh->setColumnWidth(c, plan_width);
    if (sg_fazh->columnCount() >= 4)
        sg_fazh->setColumnWidth(sg_fazh->columnCount() - 1, cb_fazh_lastwidth->currentIndex() <= 0
                                                                ? fazh_list_width(sg_fazh)
                                                                : cb_fazh_lastwidth->currentText().toInt());
}

void Tf_fazh::plan_selection_changed() { plan_order_ = selection_.plan_order(); }

void Tf_fazh::open_selection_dialog(bool comparison) {
    Tf_fazh_set dialog(selection_, this);
    dialog.exec();
    // Done however the dialog was closed, as its result is not asked for. The build that follows
    // then uses the order selection_ now gives.
    plan_selection_changed();
    if (comparison)
        build_comparison();
    else
        build_combination();
}

void Tf_fazh::transfer_indicator(QComboBox* style, QLineEdit* indicator) {
    // The indicator field is hidden for other types but keeps its text, so the type is checked
    // here and not the field.
    if (style->currentIndex() != static_cast<int>(synthesis_type::selfsh)) {
        show_message("请先在方案类型中选择自定义杀号");
        return;
    }
    const std::string code = indicator->text().toStdString();
    combination_inbox().add_indicator_condition(code, code);
}

xlsx_sheet Tf_fazh::comparison_export() const {
    std::vector<std::pair<std::string, std::string>> rows;
    for (int r = 0; r < sg_fabj->rowCount(); ++r) {
        const QTableWidgetItem* label = sg_fabj->item(r, 0);
        const QTableWidgetItem* list = sg_fabj->item(r, 1);
        // Cells with no item, as after an incomplete comparison, become empty texts, so each label
        // keeps its row.
        rows.emplace_back(label ? label->text().toStdString() : std::string(),
                          list ? list->text().toStdString() : std::string());
    }
    return comparison_sheet(cb_fabj_style->currentText().toStdString(), cb_fabj_ycq->currentText().toStdString(), rows);
}

xlsx_sheet Tf_fazh::combination_export(bool all) const {
    // Rebuilds the layout the grid was filled from, with headings in row 0 and data after them.
    // Absent items become empty texts, which keeps all rows equally long.
    std::vector<std::vector<std::string>> cells(1);
    for (int c = 0; c < sg_fazh->columnCount(); ++c) {
        const QTableWidgetItem* h = sg_fazh->horizontalHeaderItem(c);
        cells[0].push_back(h ? h->text().toStdString() : std::string());
    }
    for (int r = 0; r < sg_fazh->rowCount(); ++r) {
        cells.emplace_back();
        for (int c = 0; c < sg_fazh->columnCount(); ++c) {
            const QTableWidgetItem* item = sg_fazh->item(r, c);
            cells.back().push_back(item ? item->text().toStdString() : std::string());
        }
    }
    return combination_sheet(cells, all);
}

void Tf_fazh::export_sheet(const xlsx_sheet& sheet) { open_workbook({sheet}); }

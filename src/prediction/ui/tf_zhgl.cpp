/*
 * Runs search plans for the selected plan item and turns their prediction into a bet list or a
 * filter condition. A user's change leads to run_search_plan, which passes a snapshot from
 * controls() to the free function of the same name and shows the lines it returns. The bets arrive
 * by another way: the constructor installs b_yctozhClick as the step that follows a completed run.
 * Items and formulas live in the shared zhgl_ssjh_items(), and handlers ask may_edit_store before
 * changing them. While show_plan_item fills the controls, showing_item_ keeps their signals from
 * starting runs.
 */
#include "prediction/ui/tf_zhgl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>

#include "combination/ui/bet_transform_dialogs.h"
#include "formula/tmycompiler.h"
#include "platform/errors.h"
#include "platform/errors_shown.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/ui/fixed_width_edit.h"
#include "platform/ui/named_widgets.h"
#include "killplans/random_plan_formula.h"
#include "platform/ui/qt_text.h"
#include "prediction/install.h"
#include "prediction/plan_formula_search.h"
#include "prediction/plan_config_file.h"
#include "prediction/search_plan_bet_list.h"
#include "prediction/search_plan_bets.h"
#include "prediction/search_plan_conditions.h"
#include "combination/tolerance_question.h"
#include "prediction/search_plan_page.h"
#include "prediction/search_plan_requests.h"
#include "prediction/ui/plan_item_delegate.h"
#include "shell/desktop.h"
#include "shell/memo_lines.h"
#include "shell/messages_ids.h"
#include "shell/store_edit_guard.h"
#include "shell/ui/tf_qh.h"
#include "store/formula_text.h"
#include "store/lottery_types.h"
#include "prediction/ssjh_library.h"
#include "prediction/zhgl_items.h"

namespace {

// The page's check boxes start ticked.
QCheckBox* page_check(const char* name, const char* text, QWidget* parent) {
    QCheckBox* c = check_box(text, name, parent);
    c->setChecked(true);
    return c;
}

// The up-down beside a number edit: each arrow steps the edit's number by one (not below 1), then
// `after` runs. A text that is no number starts from 1.
QWidget* plan_up_down(const char* name, QLineEdit* edit, std::function<void()> after) {
    auto* box = new QWidget(edit->parentWidget());
    box->setObjectName(name);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Up is created first and so sits on top; the same lambda serves both arrows through step.
    for (const int step : {1, -1}) {
        auto* arrow = new QToolButton(box);
        arrow->setArrowType(step > 0 ? Qt::UpArrow : Qt::DownArrow);
        arrow->setFixedSize(16, 11);
        column->addWidget(arrow);
        QObject::connect(arrow, &QToolButton::clicked, box, [edit, step, after] {
            bool ok = false;
            const int v = edit->text().toInt(&ok);
            // "20" becomes 21 or 19, "1" stays 1 on the down arrow, and a text that is no number
            // gives 2 going up and 1 going down.
            edit->setText(QString::number(std::max(1, (ok ? v : 1) + step)));
            // setText produces no key release, and the page's event filter reacts only to those,
            // so the follow-up has to be called here.
            after();
        });
    }
    return box;
}

}  // namespace

// The order matters: the combos are filled in build before their signals are connected, so filling
// starts no run. Selecting the first row starts none either, as only itemClicked is connected; the
// first run comes with showEvent.
Tf_zhgl::Tf_zhgl(QWidget* owner) : QWidget(owner) {
    setObjectName("f_zhgl");
    setWindowTitle(QStringLiteral("追号攻略"));
    build();
    connect_handlers();
    fill_item_list();
    apply_bet_panel();
    // Every completed run of the plan ends with its bet list.
    search_plan_bet_step() = [this] { b_yctozhClick(); };
}

// The installed step captures this page. It is removed here because a later run would otherwise
// call into a destroyed object.
Tf_zhgl::~Tf_zhgl() { search_plan_bet_step() = nullptr; }

// The tab page has to exist before the splitter and the parameter box, which both take it as their
// parent.
void Tf_zhgl::build() {
    pc_zhgl = new QTabWidget(this);
    pc_zhgl->setObjectName("pc_zhgl");
    ts_ssjh = new QWidget;
    ts_ssjh->setObjectName("ts_ssjh");
    pc_zhgl->addTab(ts_ssjh, QStringLiteral("搜索计划"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(pc_zhgl);

    make_plan_splitter();
    make_parameters_box();
    auto* tab = new QVBoxLayout(ts_ssjh);
    tab->addWidget(p_ssjh, 1);
    tab->addWidget(GroupBox1);
}

// The plan items, the evaluation text and the bet panel side by side.
void Tf_zhgl::make_plan_splitter() {
    p_ssjh = new QSplitter(Qt::Horizontal, ts_ssjh);
    p_ssjh->setObjectName("p_ssjh");
    lb_ssjh_item_style = new QListWidget(p_ssjh);
    lb_ssjh_item_style->setObjectName("lb_ssjh_item_style");
    lb_ssjh_item_style->setMinimumWidth(137);
    // A view does not own its delegate; the list is given as parent so that the delegate is
    // deleted with it.
    lb_ssjh_item_style->setItemDelegate(new plan_item_delegate(lb_ssjh_item_style));
    lb_ssjh_item_style->setUniformItemSizes(true);
    m_ssjh = new QPlainTextEdit(p_ssjh);
    m_ssjh->setObjectName("m_ssjh");
    m_ssjh->setReadOnly(true);
    m_ssjh->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_ssjh->setBackgroundRole(QPalette::Button);
    make_bet_panel();
    // This order fixes the indexes used below: 0 the items, 1 the evaluation text, 2 the bets.
    // Only index 1 has a stretch factor, so extra width goes to the text.
    p_ssjh->addWidget(lb_ssjh_item_style);
    p_ssjh->addWidget(m_ssjh);
    p_ssjh->addWidget(p_zh_result);
    p_ssjh->setStretchFactor(1, 1);
    p_ssjh->setSizes({137, 600, 184});
}

// The bet list with its count and the button of its menu.
void Tf_zhgl::make_bet_panel() {
    p_zh_result = new QWidget(p_ssjh);
    p_zh_result->setObjectName("p_zh_result");
    m_zh_result = new QPlainTextEdit(p_zh_result);
    m_zh_result->setObjectName("m_zh_result");
    m_zh_result->setReadOnly(true);
    m_zh_result->setLineWrapMode(QPlainTextEdit::NoWrap);
    // A fixed-width font keeps bets of equal length in straight columns.
    m_zh_result->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    l_zh_count = new QLabel(QStringLiteral("计划组号："), p_zh_result);
    l_zh_count->setObjectName("l_zh_count");
    BitBtn1 = named_button("计划组号结果处理", "BitBtn1", p_zh_result);
    make_bet_menu();
    auto* right = new QVBoxLayout(p_zh_result);
    right->setContentsMargins(0, 0, 0, 0);
    right->addWidget(m_zh_result, 1);
    right->addWidget(l_zh_count);
    right->addWidget(BitBtn1);
}

void Tf_zhgl::make_bet_menu() {
    pm_result = new QMenu(this);
    pm_result->setObjectName("pm_result");
    // The hidden entries carry no conversion: 单转组 only says so.
    const std::pair<const char*, const char*> entries[] = {
        {"n_dtoz", "单转组"},         {"n_ztod", "组转单"},     {"n_ssjh_seperate", "按类型分开显示"},
        {"n_copyzh", "复制组号"},     {"n_savezh", "保存组号"}, {"n_loadzh", "载入组号"},
        {"n_printzh", "打印组号"},    {"n_zh_gs", "组号格式"},  {"n_zq_lczh", "滤除组号"},
        {"n_zq_clearzh", "清空组号"}, {"n_jqys", "交集运算"}};
    for (const auto& [name, caption] : entries) {
        QAction* a = pm_result->addAction(QString::fromUtf8(caption));
        // connect_handlers finds the actions by these names, so a name changed here has to be
        // changed there as well.
        a->setObjectName(name);
        // Copied into a string so that the tests below compare text; on the bare pointers they
        // would compare addresses.
        const std::string n = name;
        a->setVisible(n != "n_dtoz" && n != "n_ztod" && n != "n_ssjh_seperate" && n != "n_zh_gs");
    }
}

// The parameters of the selected item, its formula and the page's buttons below the splitter.
void Tf_zhgl::make_parameters_box() {
    GroupBox1 = new QGroupBox(ts_ssjh);
    GroupBox1->setObjectName("GroupBox1");
    combo_ssjh_style = new QComboBox(GroupBox1);
    combo_ssjh_style->setObjectName("combo_ssjh_style");
    combo_ssjh_style->addItems({QStringLiteral("定码"), QStringLiteral("杀码")});
    combo_ssjh_fa = new QComboBox(GroupBox1);
    combo_ssjh_fa->setObjectName("combo_ssjh_fa");
    // 方案1 has index 0: the combo index is used directly as the index into an item's formulas, so
    // 方案3 reads and writes a_str_ssjh_gs[2].
    for (int i = 1; i <= zhgl_formula_max; ++i) combo_ssjh_fa->addItem(QStringLiteral("方案%1").arg(i));
    e_ssjh_qs = fixed_width_edit(GroupBox1, "e_ssjh_qs", 60);
    e_ssjh_qs->setText(QStringLiteral("20"));
    cb_ssjh_fix_qsq = page_check("cb_ssjh_fix_qsq", "固定起始期", GroupBox1);
    e_ssjh_fix_qsq = fixed_width_edit(GroupBox1, "e_ssjh_fix_qsq", 100);
    // Typing is blocked, yet the edit still receives mouse clicks: a click opens the issue chooser
    // through eventFilter.
    e_ssjh_fix_qsq->setReadOnly(true);
    e_ssjh_hmgs = fixed_width_edit(GroupBox1, "e_ssjh_hmgs", 60);
    e_ssjh_hmgs->setText(QStringLiteral("1"));
    e_ssjh_zq = fixed_width_edit(GroupBox1, "e_ssjh_zq", 60);
    e_ssjh_zq->setText(QStringLiteral("1"));
    cb_ssjh_sort = page_check("cb_ssjh_sort", "将计算结果排序", GroupBox1);
    cb_ssjh_nolong = page_check("cb_ssjh_nolong", "省略显示超长结果", GroupBox1);
    cb_ssjh_getzh = page_check("cb_ssjh_getzh", "显示组号结果", GroupBox1);
    e_ssjh_gs = new QLineEdit(GroupBox1);
    e_ssjh_gs->setObjectName("e_ssjh_gs");
    e_ssjh_gs->setMinimumWidth(513);
    b_ssjh_apply = named_button("应用当前公式", "b_ssjh_apply", GroupBox1);
    b_ssjh_editor = named_button("编辑项目", "b_ssjh_editor", GroupBox1);
    b_ssjh_savegs = named_button("保存公式", "b_ssjh_savegs", GroupBox1);
    b_ssjh_loadgs = named_button("导入公式", "b_ssjh_loadgs", GroupBox1);
    b_ssjh_search = named_button("智能搜索公式", "b_ssjh_search", GroupBox1);
    b_ssjh_rand = named_button("随机生成公式", "b_ssjh_rand", GroupBox1);
    b_ssjh_scwz = named_button("输出文字", "b_ssjh_scwz", GroupBox1);
    b_cond = named_button("预测转至过滤", "b_cond", GroupBox1);
    b_ssjh_more = named_button("更多操作", "b_ssjh_more", GroupBox1);
    pm = new QMenu(this);
    pm->setObjectName("pm");
    pm->addAction(QStringLiteral("保存玩法计划配置"))->setObjectName("n_ssjh_save_set");
    pm->addAction(QStringLiteral("载入玩法计划配置"))->setObjectName("n_ssjh_load_set");

    auto* box = new QVBoxLayout(GroupBox1);
    box->addLayout(make_parameters_row());
    box->addLayout(make_options_row());
    box->addLayout(make_formula_row());
    box->addLayout(make_buttons_row());
}

// 计划方式, 方案 and the three counts with their up-downs.
QHBoxLayout* Tf_zhgl::make_parameters_row() {
    auto* params = new QHBoxLayout;
    params->addWidget(caption_label("计划方式", GroupBox1));
    params->addWidget(combo_ssjh_style);
    params->addWidget(caption_label("方案", GroupBox1));
    params->addWidget(combo_ssjh_fa);
    params->addWidget(caption_label("初始时运算期数", GroupBox1));
    params->addWidget(e_ssjh_qs);
    // Stepping the draw count also moves the start issue, so it has its own handler; the two
    // up-downs further on only run the plan again.
    params->addWidget(ud_ssjh_qs = plan_up_down("ud_ssjh_qs", e_ssjh_qs, [this] { ud_ssjh_qsMouseDown(); }));
    params->addWidget(cb_ssjh_fix_qsq);
    params->addWidget(e_ssjh_fix_qsq);
    params->addWidget(caption_label("号码个数", GroupBox1));
    params->addWidget(e_ssjh_hmgs);
    params->addWidget(ud_ssjh_hmgs = plan_up_down("ud_ssjh_hmgs", e_ssjh_hmgs, [this] { run_search_plan(); }));
    params->addWidget(caption_label("计划周期", GroupBox1));
    params->addWidget(e_ssjh_zq);
    params->addWidget(ud_ssjh_zq = plan_up_down("ud_ssjh_zq", e_ssjh_zq, [this] { run_search_plan(); }));
    params->addStretch(1);
    return params;
}

QHBoxLayout* Tf_zhgl::make_options_row() {
    auto* options = new QHBoxLayout;
    options->addWidget(cb_ssjh_sort);
    options->addWidget(cb_ssjh_nolong);
    options->addWidget(cb_ssjh_getzh);
    options->addStretch(1);
    return options;
}

QHBoxLayout* Tf_zhgl::make_formula_row() {
    auto* formula = new QHBoxLayout;
    formula->addWidget(caption_label("当前公式", GroupBox1));
    formula->addWidget(e_ssjh_gs, 1);
    formula->addWidget(b_ssjh_apply);
    return formula;
}

QHBoxLayout* Tf_zhgl::make_buttons_row() {
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b :
         {b_ssjh_editor, b_ssjh_savegs, b_ssjh_loadgs, b_ssjh_search, b_ssjh_rand, b_ssjh_scwz, b_cond, b_ssjh_more})
        buttons->addWidget(b);
    buttons->addStretch(1);
    return buttons;
}

void Tf_zhgl::connect_handlers() {
    connect(lb_ssjh_item_style, &QListWidget::itemClicked, this, [this] { lb_ssjh_item_styleClick(); });
    // currentIndexChanged also fires when code sets the index, as show_plan_item does, hence the
    // test of showing_item_ here and for the scheme.
    connect(combo_ssjh_style, &QComboBox::currentIndexChanged, this, [this] {
        if (!showing_item_) run_search_plan();
    });
    connect(combo_ssjh_fa, &QComboBox::currentIndexChanged, this, [this] {
        if (!showing_item_) combo_ssjh_faChange();
    });
    // Key releases are watched instead of textChanged, so values written by the page itself start
    // no run.
    for (QLineEdit* e : {e_ssjh_qs, e_ssjh_hmgs, e_ssjh_zq}) e->installEventFilter(this);
    // clicked comes only from the user, not from setChecked, so these boxes need no showing_item_
    // test.
    for (QCheckBox* c : {cb_ssjh_sort, cb_ssjh_nolong, cb_ssjh_fix_qsq})
        connect(c, &QCheckBox::clicked, this, [this] { run_search_plan(); });
    connect(cb_ssjh_getzh, &QCheckBox::clicked, this, &Tf_zhgl::cb_ssjh_getzhClick);
    e_ssjh_fix_qsq->installEventFilter(this);
    connect(p_ssjh, &QSplitter::splitterMoved, this, [this] { lb_ssjh_item_style->viewport()->update(); });
    connect(b_cond, &QPushButton::clicked, this, &Tf_zhgl::b_condClick);
    connect(b_ssjh_more, &QPushButton::clicked, this, &Tf_zhgl::b_ssjh_moreMouseDown);
    connect(pm->findChild<QAction*>("n_ssjh_save_set"), &QAction::triggered, this, &Tf_zhgl::n_ssjh_save_setClick);
    connect(pm->findChild<QAction*>("n_ssjh_load_set"), &QAction::triggered, this, &Tf_zhgl::n_ssjh_load_setClick);
    connect(BitBtn1, &QPushButton::clicked, this, &Tf_zhgl::BitBtn1MouseDown);
    // n_ztod, n_ssjh_seperate and n_zh_gs are missing here: they are hidden in the menu and have
    // no handler.
    const std::pair<const char*, void (Tf_zhgl::*)()> commands[] = {{"n_dtoz", &Tf_zhgl::n_dtozClick},
                                                                    {"n_copyzh", &Tf_zhgl::n_copyzhClick},
                                                                    {"n_savezh", &Tf_zhgl::n_savezhClick},
                                                                    {"n_loadzh", &Tf_zhgl::n_loadzhClick},
                                                                    {"n_printzh", &Tf_zhgl::n_printzhClick},
                                                                    {"n_zq_lczh", &Tf_zhgl::n_zq_lczhClick},
                                                                    {"n_zq_clearzh", &Tf_zhgl::n_zq_clearzhClick},
                                                                    {"n_jqys", &Tf_zhgl::n_jqysClick}};
    for (const auto& [name, handler] : commands)
        connect(pm_result->findChild<QAction*>(QString::fromUtf8(name)), &QAction::triggered, this,
                [this, h = handler] { (this->*h)(); });
    connect(b_ssjh_apply, &QPushButton::clicked, this, &Tf_zhgl::b_ssjh_applyClick);
    connect(b_ssjh_rand, &QPushButton::clicked, this, &Tf_zhgl::b_ssjh_randClick);
    connect(b_ssjh_search, &QPushButton::clicked, this, &Tf_zhgl::b_ssjh_searchClick);
    connect(b_ssjh_editor, &QPushButton::clicked, this, &Tf_zhgl::b_ssjh_editorClick);
    connect(b_ssjh_loadgs, &QPushButton::clicked, this, &Tf_zhgl::b_ssjh_loadgsClick);
    connect(b_ssjh_savegs, &QPushButton::clicked, this, &Tf_zhgl::b_ssjh_savegsClick);
    connect(b_ssjh_scwz, &QPushButton::clicked, this, &Tf_zhgl::b_ssjh_scwzClick);
}

// Watches the edits and then passes each event on to the base class, so typing and clicking work
// as usual. Any key release in a watched number edit starts a run, even one that changed no text.
bool Tf_zhgl::eventFilter(QObject* watched, QEvent* event) {
    if (watched == e_ssjh_fix_qsq && event->type() == QEvent::MouseButtonRelease) e_ssjh_fix_qsqClick();
    if (event->type() == QEvent::KeyRelease) {
        if (watched == e_ssjh_qs) {
            e_ssjh_qsKeyUp();
        } else if (watched == e_ssjh_hmgs || watched == e_ssjh_zq) {
            run_search_plan();
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Each show reloads the item and runs the plan; this also makes up for draw changes that
// handle_message skipped while the page was hidden.
void Tf_zhgl::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    ts_ssjhShow();
}

void Tf_zhgl::handle_message(int message) {
    guarded([&] {
        switch (message) {
        case msg_draws_changed:
            if (isVisible()) ts_ssjhShow();
            break;
        // Unlike new draws, a change of lottery is handled on a hidden page too, since the item
        // list itself has to be rebuilt.
        case msg_lottery_changed: wm_lottery_changed(); break;
        default: break;
        }
    });
}

// The row doubles as the index into the stored items because fill_item_list adds them in order; it
// is -1 when nothing is selected.
int Tf_zhgl::selected_item() const { return lb_ssjh_item_style->currentRow(); }

// Rebuilds the names and selects the first row, so the former selection is lost. It neither fills
// the controls nor runs the plan; callers that want that do it afterwards.
void Tf_zhgl::fill_item_list() {
    lb_ssjh_item_style->clear();
    const int32_t n = zhgl_item_count(zhgl_ssjh_items());
    for (int32_t i = 0; i < n; ++i)
        lb_ssjh_item_style->addItem(q(zhgl_ssjh_items().data[static_cast<std::size_t>(i)].str_ssjh_mm));
    if (n > 0)
        lb_ssjh_item_style->setCurrentRow(0);
    else
        m_ssjh->setPlainText(q(no_plan_items_hint));
}

bool Tf_zhgl::has_item_or_say() const {
    if (selected_item_type()) return true;
    show_message(no_plan_item_text);
    return false;
}

void Tf_zhgl::apply_bet_panel() {
    const bet_panel_visibility v = bet_panel_for(cb_ssjh_getzh->isChecked());
    cb_ssjh_getzh->setVisible(v.getzh_box);
    p_zh_result->setVisible(v.panel);
}

// Takes the number fields as raw text and leaves their conversion to the code that uses the
// snapshot. The item may be -1.
search_plan_controls Tf_zhgl::controls() const {
    search_plan_controls c;
    c.item = selected_item();
    c.style_index = combo_ssjh_style->currentIndex();
    c.scheme_index = combo_ssjh_fa->currentIndex();
    c.qs_text = text_of(e_ssjh_qs);
    c.hmgs_text = text_of(e_ssjh_hmgs);
    c.zq_text = text_of(e_ssjh_zq);
    c.fixed_start = cb_ssjh_fix_qsq->isChecked();
    c.fixed_start_text = text_of(e_ssjh_fix_qsq);
    c.sort = cb_ssjh_sort->isChecked();
    c.nolong = cb_ssjh_nolong->isChecked();
    c.getzh = cb_ssjh_getzh->isChecked();
    c.formula_edit = text_of(e_ssjh_gs);
    return c;
}

// Copies the stored item into the controls. Without a view for the selected row it returns before
// touching anything, so the controls keep their values.
void Tf_zhgl::show_plan_item() {
    const std::optional<plan_item_view> v = view_of_plan_item(selected_item());
    if (!v) return;
    // Without this flag the first setCurrentIndex could start a run with the new item's style but
    // the old item's numbers and formula, and a run writes the controls into the item.
    showing_item_ = true;
    combo_ssjh_style->setCurrentIndex(v->style_index);
    combo_ssjh_fa->setCurrentIndex(v->scheme_index);
    e_ssjh_qs->setText(QString::number(v->qs));
    e_ssjh_hmgs->setText(QString::number(v->hmgs));
    e_ssjh_zq->setText(QString::number(v->zq));
    cb_ssjh_fix_qsq->setChecked(v->fixed_start);
    cb_ssjh_sort->setChecked(zhgl_ssjh_items().bln_ssjh_sort);
    cb_ssjh_nolong->setChecked(zhgl_ssjh_items().bln_ssjh_nolong);
    cb_ssjh_getzh->setChecked(zhgl_ssjh_items().bln_ssjh_getzh);
    e_ssjh_fix_qsq->setText(q(v->fixed_start_text));
    e_ssjh_gs->setText(q(v->formula));
    combo_ssjh_style->setEnabled(v->style_enabled);
    showing_item_ = false;
    // setChecked sends no clicked signal, so the bet panel has to be adjusted to the new tick by
    // hand.
    apply_bet_panel();
}

void Tf_zhgl::show_lines(const std::vector<std::string>& lines) { m_ssjh->setPlainText(q(memo_text(lines))); }

// The common end of nearly every handler. It does nothing while the controls are being filled or
// when no row is selected.
void Tf_zhgl::run_search_plan() {
    if (showing_item_ || selected_item() < 0) return;
    // A scheme without a formula gets one made up, as "随机生成公式" makes it; the run follows
    // from there with the formula in the edit.
    if (text_of(e_ssjh_gs).empty()) {
        // b_ssjh_randClick puts a formula into the edit and calls b_ssjh_applyClick, which comes
        // back here with the edit filled. This call must therefore stop, or the plan would run
        // twice.
        b_ssjh_randClick();
        return;
    }
    // Every run writes the controls into the item.
    if (!may_edit_store(zhgl_xml_store)) return;
    guarded([&] {
        // The leading :: is needed: inside the class the plain name finds the member function,
        // which takes no arguments.
        const search_plan_outcome out = ::run_search_plan(controls());
        // When nothing ran, the earlier evaluation stays on screen.
        if (out.ran) show_lines(out.lines);
    });
}

void Tf_zhgl::ts_ssjhShow() {
    show_plan_item();
    run_search_plan();
}

// The start issue belongs to the former lottery's draws and is cleared before the items are listed
// anew. No plan is run from here.
void Tf_zhgl::wm_lottery_changed() {
    apply_bet_panel();
    e_ssjh_fix_qsq->clear();
    fill_item_list();
}

void Tf_zhgl::lb_ssjh_item_styleClick() {
    show_plan_item();
    run_search_plan();
}

// Stores the edit as the formula of the selected scheme and runs it. The random, search and
// library commands all end here, so a formula from any of them is saved in the item at once.
void Tf_zhgl::b_ssjh_applyClick() {
    if (!has_item_or_say() || !may_edit_store(zhgl_xml_store)) return;
    const int item = selected_item();
    // has_item_or_say has already checked the row against the item count, which makes the index
    // valid here.
    zhgl_ssjh_items()
        .data[static_cast<std::size_t>(item)]
        .a_str_ssjh_gs[static_cast<std::size_t>(std::max(0, combo_ssjh_fa->currentIndex()))] = text_of(e_ssjh_gs);
    run_search_plan();
}

// Replaces the edit with the stored formula of the chosen scheme; text typed but not applied is
// lost. An empty scheme is given a random formula by the run that follows.
void Tf_zhgl::combo_ssjh_faChange() {
    const int item = selected_item();
    if (item < 0 || item >= zhgl_item_count(zhgl_ssjh_items())) return;
    e_ssjh_gs->setText(q(zhgl_ssjh_items().data[static_cast<std::size_t>(item)].a_str_ssjh_gs[static_cast<std::size_t>(
        std::max(0, combo_ssjh_fa->currentIndex()))]));
    run_search_plan();
}

void Tf_zhgl::e_ssjh_qsKeyUp() {
    guarded([&] {
        const int32_t n = tmycompiler::to_integer(text_of(e_ssjh_qs));
        // Set before the run, because controls() reads the start issue along with the count.
        e_ssjh_fix_qsq->setText(QString::number(first_of_last_draws(n)));
        run_search_plan();
    });
}

void Tf_zhgl::b_ssjh_randClick() {
    // A random formula of the kind 智能搜索公式 judges, for the selected item's values, goes into
    // the edit and is applied. The store is asked first, so a refused edit leaves the edit as it was.
    const std::optional<std::string> type = selected_item_type();
    if (!type) {
        show_message(no_plan_item_text);
        return;
    }
    if (!may_edit_store(zhgl_xml_store)) return;
    guarded([&] {
        const std::string made = random_item_formula(*type, plan_random_engine());
        // An empty edit would run this again: apply only what was made.
        if (made.empty()) {
            show_message(plan_formula_empty_text);
            return;
        }
        e_ssjh_gs->setText(q(made));
        b_ssjh_applyClick();
    });
}

void Tf_zhgl::b_ssjh_searchClick() {
    if (!has_item_or_say()) return;
    const std::optional<std::string> formula = ask(plan_formula_search_request{controls()});
    // An empty formula must stop here: once applied, it would blank the scheme, and
    // run_search_plan would put a random one in its place.
    if (!formula || formula->empty()) return;
    e_ssjh_gs->setText(QString::fromStdString(*formula));
    b_ssjh_applyClick();
}

void Tf_zhgl::b_ssjh_editorClick() {
    const auto lines = ask(plan_item_editor_request{plan_item_lines()});
    // The store is asked only after the editor has returned lines, so cancelling never raises the
    // question.
    if (!lines || !may_edit_store(zhgl_xml_store)) return;
    apply_plan_item_lines(*lines);
    // Names and number of items may have changed, so the list is rebuilt; its first item is then
    // the one shown and run.
    fill_item_list();
    ts_ssjhShow();
}

void Tf_zhgl::b_ssjh_loadgsClick() {
    plan_library_request request;
    for (int i = 0; i < lb_ssjh_item_style->count(); ++i)
        request.item_names.push_back(lb_ssjh_item_style->item(i)->text().toStdString());
    // With no row selected the request names entry 0 instead of -1.
    request.current = std::max(0, selected_item());
    const auto formula = ask(request);
    if (!formula) return;
    e_ssjh_gs->setText(q(strip_spaces(*formula)));
    // No check for an item is made before this point; b_ssjh_applyClick makes it and gives the
    // message.
    b_ssjh_applyClick();
}

void Tf_zhgl::b_ssjh_savegsClick() {
    if (!has_item_or_say()) return;
    guarded([&] {
        // The entry takes the evaluation as it stands on screen, not a fresh run.
        const std::vector<std::string> lines = memo_lines(m_ssjh->toPlainText().toStdString());
        // Every field is read before the entry is added.
        tzhgl_ssjh_gs_library entry = plan_library_entry(selected_item(), controls(), lines);
        if (!may_edit_store(store_id::ssjh_library)) return;
        ssjh_gs_library().push_back(std::move(entry));
    });
}

void Tf_zhgl::b_ssjh_scwzClick() {
    const std::optional<std::string> chosen =
        messages().choose_save_file("保存结果", "计划结果文件(*.txt)|*.txt", working_folder());
    if (!chosen) return;
    guarded([&] {
        const std::string path = with_extension(*chosen, ".txt");
        write_plan_text_file(path, memo_lines(m_ssjh->toPlainText().toStdString()));
        desktop().show_text_file("保存结果", path);
    });
}

// The bets are made at the end of a run, so a new tick needs one to fill the panel it has just
// affected.
void Tf_zhgl::cb_ssjh_getzhClick() {
    apply_bet_panel();
    run_search_plan();
}

void Tf_zhgl::e_ssjh_fix_qsqClick() {
    // A cancelled chooser still runs the plan.
    if (const std::optional<issue_pick_result> picked = Tf_qh::run({}))
        e_ssjh_fix_qsq->setText(QString::fromStdString(picked->text));
    run_search_plan();
}

// All changes of the bet list pass through here, so text and count agree. The count is the number
// of bets, not of rows, as one row may hold several.
void Tf_zhgl::show_bet_list(const std::vector<std::string>& bets) {
    m_zh_result->setPlainText(q(memo_text(plan_bet_lines(bets, plan_digit_game(), plan_bets_per_row()))));
    // Puts the cursor at the top, so a long list is shown from its first bet.
    m_zh_result->moveCursor(QTextCursor::Start);
    l_zh_count->setText(q(plan_bet_count_text(bets.size())));
}

// The memo is the only place where the page keeps its bets, so they are parsed back from the text.
// It has to be read with the same plan_digit_game() with which show_bet_list wrote it.
std::vector<std::string> Tf_zhgl::read_bet_memo() const {
    return read_plan_bets(memo_lines(m_zh_result->toPlainText().toStdString()), plan_digit_game());
}

void Tf_zhgl::BitBtn1MouseDown() { pm_result->popup(BitBtn1->mapToGlobal(QPoint(0, BitBtn1->height()))); }

void Tf_zhgl::n_dtozClick() { show_message("试试单转组"); }

void Tf_zhgl::n_copyzhClick() {
    desktop().to_clipboard(plan_bet_clipboard_text(memo_lines(m_zh_result->toPlainText().toStdString())));
}

void Tf_zhgl::n_savezhClick() {
    const std::optional<std::string> chosen =
        messages().choose_save_file("保存组号结果", "组号结果文件(*.txt)|*.txt", working_folder());
    if (!chosen) return;
    guarded([&] { save_plan_bet_file(*chosen, memo_lines(m_zh_result->toPlainText().toStdString())); });
}

void Tf_zhgl::n_loadzhClick() {
    const std::optional<std::string> chosen =
        messages().choose_open_file(" 打开组号结果存储文件", "组号结果文件(*.txt)|*.txt", working_folder());
    if (!chosen) return;
    guarded([&] {
        // Read whole first: a file that cannot be read leaves the list as it was.
        const std::vector<std::string> lines = load_plan_bet_file(*chosen);
        // The loaded lines are parsed and laid out again, so the list appears in the page's own
        // row format whatever the file's layout.
        show_bet_list(read_plan_bets(lines, plan_digit_game()));
    });
}

void Tf_zhgl::n_printzhClick() {
    guarded([&] {
        const std::string path = write_plan_bet_printout(memo_lines(m_zh_result->toPlainText().toStdString()));
        desktop().show_text_file("打印组号", path);
    });
}

void Tf_zhgl::n_zq_lczhClick() {
    // Only a confirmed dialog goes on; the digit lines are fetched from it afterwards and the bets
    // they name are taken out of the current list.
    if (!Tf_zq_lczh::run({.k = work_main_count})) return;
    show_bet_list(plan_bets_without(read_bet_memo(), Tf_zq_lczh::get_digit_lines()));
}

void Tf_zhgl::n_zq_clearzhClick() { show_bet_list({}); }

void Tf_zhgl::n_jqysClick() {
    // The result takes the place of the current bets and is not merged with them; cancelling keeps
    // them.
    if (const auto result = Tf_jqys::run({})) show_bet_list(read_plan_bets(result->lines, plan_digit_game()));
}

// The type of the selected item, or nothing when the row is -1 or beyond the item count.
// has_item_or_say rests on this same check.
std::optional<std::string> Tf_zhgl::selected_item_type() const {
    const int item = selected_item();
    if (item < 0 || item >= zhgl_item_count(zhgl_ssjh_items())) return std::nullopt;
    return zhgl_ssjh_items().data[static_cast<std::size_t>(item)].str_ssjh_item_type;
}

// Called after each completed run through the installed step. It combines the shared prediction
// with the style and number count as the controls stand now, and leaves the old bets alone when
// the list is not wanted or no condition results.
void Tf_zhgl::b_yctozhClick() {
    if (!plan_bets_allowed(cb_ssjh_getzh->isChecked())) return;
    const std::optional<std::string> type = selected_item_type();
    if (!type) return;
    const int32_t k = tmycompiler::to_integer(text_of(e_ssjh_hmgs));
    const std::optional<plan_test_condition> condition =
        plan_bet_condition(*type, combo_ssjh_style->currentIndex(), k, search_plan_prediction());
    if (!condition) {
        show_message(plan_indicator_code_wrong_text);
        return;
    }
    show_bet_list(plan_bets(*condition));
    // Comes after the list is shown, so the bets are already in place when the message appears.
    if (plan_item_kind_of(*type) == plan_item_kind::zuxuan_dadi) n_dtozClick();
}

// Sends the prediction on as a filter condition without running the plan again, so it uses what
// the last run left in search_plan_prediction().
void Tf_zhgl::b_condClick() {
    if (!has_item_or_say()) return;
    const std::optional<std::string> type = selected_item_type();
    guarded([&] {
        const int32_t k = tmycompiler::to_integer(text_of(e_ssjh_hmgs));
        const std::optional<plan_condition_transfer> t =
            plan_condition_for(*type, combo_ssjh_style->currentIndex(), k, search_plan_prediction());
        if (!t) {
            show_message(plan_indicator_code_wrong_text);
            return;
        }
        // The tolerance is asked for only here, once a condition exists; a wrong indicator code
        // ends before the question.
        add_plan_condition(*t, ask_tolerance());
    });
}

void Tf_zhgl::b_ssjh_moreMouseDown() { pm->popup(b_ssjh_more->mapToGlobal(QPoint(0, b_ssjh_more->height()))); }

void Tf_zhgl::n_ssjh_save_setClick() {
    const std::optional<std::string> chosen =
        messages().choose_save_file(" 保存文件", "计划配置文件(*.ini)|*.ini", working_folder());
    if (!chosen) return;
    guarded([&] { save_plan_config(*chosen); });
}

void Tf_zhgl::n_ssjh_load_setClick() {
    const std::optional<std::string> chosen =
        messages().choose_open_file(" 打开文件", "计划配置文件(*.ini)|*.ini", working_folder());
    // Permission comes before the file is read, so a refusal leaves the items as they were.
    if (!chosen || !may_edit_store(zhgl_xml_store)) return;
    guarded([&] {
        const plan_config_loaded loaded = load_plan_config(*chosen);
        // Both notices may appear for one file; the part that was loaded is still shown and run
        // below.
        if (loaded.items_cut) show_message(plan_config_items_cut_text);
        if (loaded.formulas_cut) show_message(plan_config_formulas_cut_text);
        fill_item_list();
        // The rebuilt list has its first row selected, and this fills the controls from that item
        // and runs it as a click would.
        lb_ssjh_item_styleClick();
    });
}

// The same step as typing a count.
void Tf_zhgl::ud_ssjh_qsMouseDown() { e_ssjh_qsKeyUp(); }

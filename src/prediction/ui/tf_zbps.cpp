/*
 * Derives new indicator lines from source lines and hands them to the caller. Sources are typed,
 * loaded from a file or added from the indicator sets; b_scClick cleans them, lets the selected
 * tab decide the method and passes the outcome to show_results. The result list is itself the
 * data: read collects it both for the answer of run and for saving. The two random methods share
 * the member engine, so each draw continues from where the last one left it.
 */
#include "prediction/ui/tf_zbps.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/ui/named_widgets.h"
#include "platform/ui/qt_text.h"
#include "prediction/limit_condition_search.h"
#include "prediction/ui/tf_searchcond_dialogs.h"
#include "store/lottery_types.h"
#include "trend/indicator_combination.h"

namespace {}  // namespace

Tf_zbps::Tf_zbps(QWidget* owner) : shared_dialog(owner) {
    setObjectName("f_zbps");
    setWindowTitle(QStringLiteral("指标派生"));

    m_searchcond = new QPlainTextEdit(this);
    m_searchcond->setObjectName("m_searchcond");
    m_searchcond->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_fitcond = new QListWidget(this);
    m_fitcond->setObjectName("m_fitcond");

    // The pages come before lay_out_lists_and_buttons, which puts the tab widget and both lists
    // into the layout and connects the buttons to them.
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    PageControl1->addTab(make_regular_page(), QStringLiteral("常规法"));
    PageControl1->addTab(make_combination_page(), QStringLiteral("指标组合法"));
    PageControl1->addTab(make_number_group_page(), QStringLiteral("号码组法"));
    lay_out_lists_and_buttons();
    resize(900, 640);

    // The signal comes only when the radio button changes. It was already checked on its page and
    // a combo box starts enabled, so the two agree before the first click.
    connect(rb_zhf_zdtz, &QRadioButton::toggled, combo_zhf_zdtz, &QComboBox::setEnabled);
    connect(m_searchcond, &QPlainTextEdit::textChanged, this, &Tf_zbps::update_hints);
    // The empty memo has sent no textChanged yet, so the first hints are written by hand.
    update_hints();
}

// "常规法": the wrappers to tick, the code around each indicator and the omission draws.
QWidget* Tf_zbps::make_regular_page() {
    // Made without a parent: the tab widget takes ownership when the page is added.
    auto* ts_cgf = new QWidget;
    ts_cgf->setObjectName("ts_cgf");
    // A row's place in this table is its place in cb_wrappers and later in the ticked array given
    // to derive_regular. Reordering rows would therefore change which wrapper a tick selects, not
    // just the look of the page.
    static const std::array<std::pair<const char*, const char*>, derivation_wrapper_count> wrappers{{
        {"cb_zf", "振幅"},
        {"cb_yl", "遗漏"},
        {"cb_ylzf", "遗漏振幅"},
        {"cb_zfyl", "振幅遗漏"},
        {"cb_ws", "尾数"},
        {"cb_zfws", "振幅的尾数"},
        {"cb_ylws", "遗漏的尾数"},
        {"cb_ylzfws", "遗漏振幅的尾数"},
        {"cb_zfylws", "振幅遗漏的尾数"},
        {"cb_wszf", "尾数的振幅"},
        {"cb_wsyl", "尾数的遗漏"},
        {"cb_wsylzf", "尾数的遗漏振幅"},
        {"cb_wszfyl", "尾数的振幅遗漏"},
        {"cb_codepc", "代码拼凑"},
    }};
    auto* cgf = new QGridLayout(ts_cgf);
    for (std::size_t i = 0; i < wrappers.size(); ++i) {
        auto* b = new QCheckBox(QString::fromUtf8(wrappers[i].second), ts_cgf);
        b->setObjectName(wrappers[i].first);
        // Only the first wrapper starts ticked.
        b->setChecked(i == 0);
        cb_wrappers[i] = b;
        // Three boxes to a row: the fourth (i = 3) starts row 1, and the last of the 14 (i = 13)
        // lands in row 4, column 1.
        cgf->addWidget(b, static_cast<int>(i / 3), static_cast<int>(i % 3));
    }
    e_codefront = new QLineEdit(ts_cgf);
    e_codefront->setObjectName("e_codefront");
    e_codeafter = new QLineEdit(ts_cgf);
    e_codeafter->setObjectName("e_codeafter");
    e_yllimitqs = spin_box(ts_cgf, "e_yllimitqs", 0, 100, 30);
    // The boxes above fill rows 0 to 4, so the edits start at row 5; a sixteenth wrapper would run
    // into them.
    cgf->addWidget(new QLabel(QStringLiteral("指标前接："), ts_cgf), 5, 0);
    cgf->addWidget(e_codefront, 5, 1, 1, 2);
    cgf->addWidget(new QLabel(QStringLiteral("指标后接："), ts_cgf), 6, 0);
    cgf->addWidget(e_codeafter, 6, 1, 1, 2);
    cgf->addWidget(new QLabel(QStringLiteral("限定遗漏期数"), ts_cgf), 7, 0);
    cgf->addWidget(e_yllimitqs, 7, 1);
    return ts_cgf;
}

// "指标组合法": how many indicators a combination takes, their feature and how many to make.
QWidget* Tf_zbps::make_combination_page() {
    auto* ts_zhf = new QWidget;
    ts_zhf->setObjectName("ts_zhf");
    e_zhf_zbcount = spin_box(ts_zhf, "e_zhf_zbcount", 1, 50, 3);
    cb_zhf_ws = new QCheckBox(QStringLiteral("指标取尾数"), ts_zhf);
    cb_zhf_ws->setObjectName("cb_zhf_ws");
    rb_zhf_zdtz = new QRadioButton(QStringLiteral("指定特征"), ts_zhf);
    rb_zhf_zdtz->setObjectName("rb_zhf_zdtz");
    // Radio buttons under one parent exclude each other, so with this one checked at the start
    // exactly one of the two is chosen at any time.
    rb_zhf_zdtz->setChecked(true);
    rb_zhf_randtz = new QRadioButton(QStringLiteral("特征随机"), ts_zhf);
    rb_zhf_randtz->setObjectName("rb_zhf_randtz");
    combo_zhf_zdtz = new QComboBox(ts_zhf);
    combo_zhf_zdtz->setObjectName("combo_zhf_zdtz");
    // The item index is what b_scClick passes on as the feature, so the items have to keep the
    // order of combination_features.
    for (const char* name : combination_features) combo_zhf_zdtz->addItem(QString::fromUtf8(name));
    e_zhf_sczs = spin_box(ts_zhf, "e_zhf_sczs", 1, 5000, 20);
    auto* zhf = new QGridLayout(ts_zhf);
    zhf->addWidget(new QLabel(QStringLiteral("组合中指标的个数"), ts_zhf), 0, 0);
    zhf->addWidget(e_zhf_zbcount, 0, 1);
    zhf->addWidget(cb_zhf_ws, 1, 0);
    zhf->addWidget(rb_zhf_zdtz, 2, 0);
    zhf->addWidget(combo_zhf_zdtz, 2, 1);
    zhf->addWidget(rb_zhf_randtz, 3, 0);
    zhf->addWidget(new QLabel(QStringLiteral("产生个数"), ts_zhf), 4, 0);
    zhf->addWidget(e_zhf_sczs, 4, 1);
    // The empty row below takes the spare height and keeps the settings together at the top.
    zhf->setRowStretch(5, 1);
    return ts_zhf;
}

// "号码组法": how many number groups to draw at random and how many numbers each holds.
QWidget* Tf_zbps::make_number_group_page() {
    auto* ts_hmz = new QWidget;
    ts_hmz->setObjectName("ts_hmz");
    e_zs = spin_box(ts_hmz, "e_zs", 1, 10000, 100);
    e_hm_from = spin_box(ts_hmz, "e_hm_from", 1, 49, 2);
    e_hm_to = spin_box(ts_hmz, "e_hm_to", 1, 49, 5);
    auto* hmz = new QGridLayout(ts_hmz);
    hmz->addWidget(new QLabel(QStringLiteral("随机产生"), ts_hmz), 0, 0);
    hmz->addWidget(e_zs, 0, 1);
    hmz->addWidget(new QLabel(QStringLiteral("条"), ts_hmz), 0, 2);
    hmz->addWidget(e_hm_from, 1, 0);
    hmz->addWidget(new QLabel(QStringLiteral("<=每条指标包含号码的个数<="), ts_hmz), 1, 1);
    hmz->addWidget(e_hm_to, 1, 2);
    hmz->setRowStretch(2, 1);
    return ts_hmz;
}

void Tf_zbps::lay_out_lists_and_buttons() {
    auto* Button1 = named_button("追加系统指标", "Button1", this);
    auto* Button2 = named_button("追加载入", "Button2", this);
    auto* Button3 = named_button("清除", "Button3", this);
    auto* Button4 = named_button("保存", "Button4", this);
    auto* Button5 = named_button("清除", "Button5", this);
    auto* b_sc = named_button("开始生成", "b_sc", this);
    auto* b_ok = named_button("确定追加", "b_ok", this);
    auto* b_cancel = named_button("取消", "b_cancel", this);

    auto* source = new QVBoxLayout;
    source->addWidget(new QLabel(QStringLiteral("源指标："), this));
    source->addWidget(m_searchcond, 1);
    auto* source_buttons = new QHBoxLayout;
    for (QPushButton* b : {Button1, Button2, Button3}) source_buttons->addWidget(b);
    source->addLayout(source_buttons);
    auto* result = new QVBoxLayout;
    result->addWidget(new QLabel(QStringLiteral("新产生指标："), this));
    result->addWidget(m_fitcond, 1);
    auto* result_buttons = new QHBoxLayout;
    for (QPushButton* b : {Button4, Button5}) result_buttons->addWidget(b);
    result->addLayout(result_buttons);
    auto* lists = new QHBoxLayout;
    lists->addLayout(source, 1);
    lists->addLayout(result, 1);
    auto* foot = new QHBoxLayout;
    foot->addWidget(b_sc);
    foot->addStretch(1);
    foot->addWidget(b_ok);
    foot->addWidget(b_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists, 1);
    layout->addWidget(PageControl1);
    layout->addLayout(foot);

    connect(Button1, &QPushButton::clicked, this, &Tf_zbps::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tf_zbps::Button2Click);
    // Clearing the memo sends textChanged, which refreshes the hint without further help.
    connect(Button3, &QPushButton::clicked, m_searchcond, &QPlainTextEdit::clear);
    connect(Button4, &QPushButton::clicked, this, &Tf_zbps::Button4Click);
    // The result list has no such connection, so it is emptied through show_results, which also
    // updates its count.
    connect(Button5, &QPushButton::clicked, this, [this] { show_results({}); });
    connect(b_sc, &QPushButton::clicked, this, &Tf_zbps::b_scClick);
    connect(b_ok, &QPushButton::clicked, this, &shared_dialog::ok);
    connect(b_cancel, &QPushButton::clicked, this, &shared_dialog::reject);
}

// The 0 only fills the argument of start, which ignores it; nothing is reset between shows.
std::optional<std::vector<std::string>> Tf_zbps::run() { return modal_call::run<Tf_zbps>(0); }

std::vector<std::string> Tf_zbps::read() const {
    std::vector<std::string> out;
    for (int i = 0; i < m_fitcond->count(); ++i) out.push_back(m_fitcond->item(i)->text().toStdString());
    return out;
}

// Results are changed through here alone, which keeps the count in the tooltip in step with the
// list.
void Tf_zbps::show_results(const std::vector<std::string>& lines) {
    fill_lines(m_fitcond, lines);
    update_hints();
}

void Tf_zbps::update_hints() {
    // An empty document still has one block, so it is counted as 0 separately. Blank lines do
    // count here: two indicators with an empty line between them show 3 until b_scClick drops the
    // blank one.
    const QString sources = QString::number(m_searchcond->toPlainText().isEmpty() ? 0 : m_searchcond->blockCount());
    m_searchcond->setToolTip(QStringLiteral("共") + sources + QStringLiteral("条"));
    m_fitcond->setToolTip(QStringLiteral("共") + QString::number(m_fitcond->count()) + QStringLiteral("条"));
}

void Tf_zbps::Button1Click() {
    // The ticks are positions in indicator_set_rows and go unchanged to indicator_set_lines, so
    // both have to number the sets alike. Cancelling leaves the sources as they are.
    const std::optional<std::vector<int>> ticked = Tf_loadsyszb::run(indicator_set_rows());
    if (!ticked) return;
    for (const std::string& l : indicator_set_lines(*ticked)) m_searchcond->appendPlainText(QString::fromStdString(l));
}

void Tf_zbps::Button2Click() {
    const auto chosen = messages().choose_open_file(" 载入条件", "载入条件(*.txt)|*.txt", working_folder());
    if (!chosen || chosen->empty()) return;
    try {
        // The file is read completely before the first line is appended, so a failed read adds
        // nothing. Lines go after the existing ones and duplicates stay.
        for (const std::string& l : read_condition_lines(*chosen))
            m_searchcond->appendPlainText(QString::fromStdString(l));
    } catch (const orvanta_error& e) {
        show_message(e.what());
    }
}

void Tf_zbps::Button4Click() {
    const auto chosen = messages().choose_save_file("保存条件", "保存条件(*.txt)|*.txt", working_folder());
    if (!chosen || chosen->empty()) return;
    try {
        write_condition_lines(with_extension(*chosen, ".txt"), read());
    } catch (const orvanta_error& e) {
        show_message(e.what());
    }
}

// Tidies the sources, then derives with the method of the visible tab. New results replace the old
// list; a refusal leaves it standing.
void Tf_zbps::b_scClick() {
    std::vector<std::string> sources;
    QStringList kept;
    for (const QString& l : m_searchcond->toPlainText().split('\n'))
        if (!l.trimmed().isEmpty()) {
            // Trimming only decides whether a line is blank; the line itself is kept with its
            // spaces.
            kept << l;
            sources.push_back(l.toStdString());
        }
    // The memo is rewritten so that it shows exactly the lines used. This happens on every tab,
    // also for the number groups, which take no sources.
    m_searchcond->setPlainText(kept.join('\n'));
    const QWidget* tab = PageControl1->currentWidget();
    // The page is recognised by its object name, so the names set in the make functions have to
    // match these. Whatever is neither ts_cgf nor ts_zhf is handled as the number-group page.
    if (tab->objectName() == "ts_cgf") {
        regular_derivation d;
        for (std::size_t i = 0; i < cb_wrappers.size(); ++i) d.ticked[i] = cb_wrappers[i]->isChecked();
        d.omission_draws = std::to_string(e_yllimitqs->value());
        d.code_front = e_codefront->text().trimmed().toStdString();
        d.code_after = e_codeafter->text().trimmed().toStdString();
        show_results(derive_regular(sources, d));
        return;
    }
    derivation_outcome o;
    if (tab->objectName() == "ts_zhf") {
        combination_derivation d;
        d.k = e_zhf_zbcount->value();
        d.count = e_zhf_sczs->value();
        d.tails = cb_zhf_ws->isChecked();
        // An empty optional stands for a random feature. With a fixed one the combo index is
        // passed, and -1, nothing selected, becomes 0.
        d.feature = rb_zhf_zdtz->isChecked() ? std::optional<int32_t>(std::max(0, combo_zhf_zdtz->currentIndex()))
                                             : std::nullopt;
        o = derive_combinations(sources, d, random_);
    } else {
        o = derive_number_groups(e_zs->value(), e_hm_from->value(), e_hm_to->value(), main_min, main_max, random_);
    }
    // Leaving before show_results keeps the earlier results in view next to the message.
    if (!o.refusal.empty()) {
        show_message(o.refusal);
        return;
    }
    show_results(o.lines);
}

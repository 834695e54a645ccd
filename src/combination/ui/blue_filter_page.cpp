/*
 * Runs the page that sets conditions for the second-zone numbers, starts the filter and shows its
 * results. The state lives in blue_page() and the widgets are a view of it: read_controls copies
 * the editable values into the state, an action changes the state, and refresh copies it back to
 * the widgets. An action on the conditions therefore reads first, or refresh would overwrite
 * values the user has just entered. The custom list comes from the window's model, and changes
 * announced by that model update only the results.
 */
#include "combination/ui/blue_filter_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include "combination/extra_zone_pages.h"
#include "combination/ui/extra_zone_widgets.h"
#include "combination/ui/tf_zh.h"
#include "combination/zh_extension_links.h"
#include "combination/zh_model.h"
#include "platform/ui/named_widgets.h"
#include "store/lottery_types.h"
#include "platform/ui/fixed_width_edit.h"

using namespace extra_zone_ui;

namespace {
// The columns are the object names of the select box, the combo box and the tolerance box. The
// rows pair by index with blue_choice_names, blue_choice_items and state.choices, so they must be
// reordered together.
constexpr const char* choice_names[3][3] = {{"cb_bluejo", "combo_bluejo", "cb_bluejorc"},
                                            {"cb_bluezh", "combo_bluezh", "cb_bluezhrc"},
                                            {"cb_bluedxq", "combo_bluedxq", "cb_bluedxqrc"}};
// The columns are select box, value field, tolerance box and "..." button; the rows pair by index
// with blue_set_names, state.sets and blue_cond_values().
constexpr const char* set_names[5][4] = {{"cb_bluec3ys", "e_bluec3ys", "cb_bluec3ysrc", "b_bluec3ys"},
                                         {"cb_bluec4ys", "e_bluec4ys", "cb_bluec4ysrc", "b_bluec4ys"},
                                         {"cb_bluec5ys", "e_bluec5ys", "cb_bluec5ysrc", "b_bluec5ys"},
                                         {"cb_bluezf", "e_bluezf", "cb_bluezfrc", "b_bluezf"},
                                         {"cb_blueyl", "e_blueyl", "cb_blueylrc", "b_blueyl"}};
// Here the tolerance box comes last, after the two bound fields, unlike in set_names. The rows
// pair by index with blue_mean_names and state.means.
constexpr const char* mean_names[5][4] = {
    {"cb_bluetwojz", "e_bluetwojzfrom", "e_bluetwojzto", "cb_bluetwojzrc"},
    {"cb_bluethreejz", "e_bluethreejzfrom", "e_bluethreejzto", "cb_bluethreejzrc"},
    {"cb_bluefourjz", "e_bluefourjzfrom", "e_bluefourjzto", "cb_bluefourjzrc"},
    {"cb_bluefivejz", "me_bluefivejzfrom", "me_bluefivejzto", "cb_bluefivejzrc"},
    {"cb_bluetenjz", "me_bluetenjzfrom", "me_bluetenjzto", "cb_bluetenjzrc"}};

}  // namespace

blue_filter_page::blue_filter_page(Tf_zh& window, QWidget* parent)
    : QWidget(parent), window_(window), model_(window.model()) {
    setObjectName("blue_filter_page");
    // Other windows hand their second-zone results to the list; the other controls keep what the
    // user is editing.
    subscription_ = model_.subscribe([this](unsigned changes) {
        if (changes & zh_changed::controls) show_results();
    });
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName("pc_lhgl");
    QWidget* regular = make_conditions();
    regular->setObjectName("ts_lhgl_cgtj");
    tabs->addTab(regular, "常规条件");
    tabs->addTab(custom_list_tab(
                     "ts_lhgl_selfzb", "lb_lhgl_selfzb", "b_lhgl_selfzb_", lb_lhgl_selfzb,
                     [this](int button, int line) {
                         // The action is followed by a full refresh, so bounds typed on the other
                         // tab have to be in the state before it.
                         read_controls();
                         custom_list_action(window_.model(), zh_list::blue, button, line);
                         refresh();
                     },
                     blue_list_hint),
                 "自定义指标");

    // make_tolerance_row fills the three member pointers passed to it, so it must come before the
    // connect that uses cb_bluercnum.
    QHBoxLayout* total = make_tolerance_row("bluercnum", this, cb_bluercnum, combo_bluercnum_from, combo_bluercnum_to);
    connect(cb_bluercnum, &QCheckBox::clicked, this, [this] {
        read_controls();
        refresh();
    });

    auto* buttons = new QHBoxLayout;
    QPushButton* b_lhgl_reset = button("重置", "b_lhgl_reset", this);
    QPushButton* b_bluefilter = button("开始过滤 ", "b_bluefilter", this);
    QPushButton* b_lhgl_savecond = button("保存条件", "b_lhgl_savecond", this);
    QPushButton* b_lhgl_loadcond = button("载入条件", "b_lhgl_loadcond", this);
    for (QPushButton* b : {b_lhgl_reset, b_bluefilter, b_lhgl_savecond, b_lhgl_loadcond}) buttons->addWidget(b);
    buttons->addStretch(1);
    // Reset and load replace the conditions, so the controls are not read first: what they show is
    // about to be discarded, and refresh then displays the new state.
    connect(b_lhgl_reset, &QPushButton::clicked, this, [this] {
        blue_page().b_lhgl_resetClick(window_.model());
        refresh();
    });
    connect(b_bluefilter, &QPushButton::clicked, this, [this] {
        // The bound fields and the total's combo boxes have no signal connected, so this is where
        // their latest values reach the state before the filter uses it.
        read_controls();
        blue_page().b_bluefilterClick(window_.model());
        refresh();
    });
    connect(b_lhgl_savecond, &QPushButton::clicked, this, [this] {
        // Saving takes the conditions from the state, so unread edits would be missing from what
        // is saved. No refresh follows because the state already matches the controls.
        read_controls();
        blue_page().b_lhgl_savecondClick();
    });
    connect(b_lhgl_loadcond, &QPushButton::clicked, this, [this] {
        blue_page().b_lhgl_loadcondClick(window_.model());
        refresh();
    });

    auto* left = new QVBoxLayout;
    left->addWidget(tabs, 1);
    left->addLayout(total);
    left->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 3);
    layout->addWidget(make_results(), 1);
    // Comes last because it touches widgets from both tabs, the total row and the results box, all
    // of which must exist by now.
    refresh();
}

// Lays out three groups of rows in one grid, with row running on through the loops: the headings
// take row 0, the choices rows 1 to 3, the value sets 4 to 8 and the means 9 to 13. The select
// boxes use clicked and the combo boxes activated, which only a user causes, so refresh can set
// the widgets without setting off these handlers again.
QWidget* blue_filter_page::make_conditions() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->addWidget(new QLabel("设置", page), 0, 1);
    grid->addWidget(new QLabel("容错", page), 0, 3);
    int row = 1;
    const auto changed = [this] {
        read_controls();
        refresh();
    };
    for (int i = 0; i < 3; ++i, ++row) {
        choice_on[i] = check_box(blue_choice_names[static_cast<std::size_t>(i)], choice_names[i][0], page);
        choice_combo[i] = new QComboBox(page);
        choice_combo[i]->setObjectName(QString::fromLatin1(choice_names[i][1]));
        for (const char* item : blue_choice_items[static_cast<std::size_t>(i)])
            choice_combo[i]->addItem(QString::fromUtf8(item));
        choice_rc[i] = check_box("", choice_names[i][2], page);
        grid->addWidget(choice_on[i], row, 0);
        grid->addWidget(choice_combo[i], row, 1, 1, 2);
        grid->addWidget(choice_rc[i], row, 3);
        connect(choice_on[i], &QCheckBox::clicked, this, [this, i](bool on) {
            read_controls();
            // read_controls does not copy the select boxes of the rows; their on flag goes through
            // set_choice, and likewise through set_value_set and set_mean in the loops below.
            blue_page().state.set_choice(i, on);
            refresh();
        });
        connect(choice_combo[i], &QComboBox::activated, this, changed);
        connect(choice_rc[i], &QCheckBox::clicked, this, changed);
    }
    for (int i = 0; i < 5; ++i, ++row) {
        set_on[i] = check_box(blue_set_names[static_cast<std::size_t>(i)], set_names[i][0], page);
        set_edit[i] = fixed_width_edit(page, set_names[i][1], 150);
        // Read-only because the text is produced from blue_cond_values(); the values are changed
        // through the "..." button beside it.
        set_edit[i]->setReadOnly(true);
        set_rc[i] = check_box("", set_names[i][2], page);
        set_button[i] = ellipsis_button(set_names[i][3], page);
        grid->addWidget(set_on[i], row, 0);
        grid->addWidget(set_edit[i], row, 1);
        grid->addWidget(set_button[i], row, 2);
        grid->addWidget(set_rc[i], row, 3);
        connect(set_button[i], &QPushButton::clicked, this, [this, i] {
            // Keeps the other controls' edits, since the refresh after picking rewrites the whole
            // page.
            read_controls();
            pick_blue_values(i);
            refresh();
        });
        connect(set_on[i], &QCheckBox::clicked, this, [this, i](bool on) {
            read_controls();
            blue_page().state.set_value_set(i, on);
            refresh();
        });
        connect(set_rc[i], &QCheckBox::clicked, this, changed);
    }
    for (int i = 0; i < 5; ++i, ++row) {
        mean_on[i] = check_box(blue_mean_names[static_cast<std::size_t>(i)], mean_names[i][0], page);
        mean_from[i] = fixed_width_edit(page, mean_names[i][1], 50);
        mean_to[i] = fixed_width_edit(page, mean_names[i][2], 50);
        mean_rc[i] = check_box("", mean_names[i][3], page);
        auto* bounds = new QHBoxLayout;
        bounds->addWidget(mean_from[i]);
        bounds->addWidget(new QLabel(
            QString::fromUtf8("<=") + QString::fromUtf8(blue_mean_names[static_cast<std::size_t>(i)]) + "<=", page));
        bounds->addWidget(mean_to[i]);
        grid->addWidget(mean_on[i], row, 0);
        grid->addLayout(bounds, row, 1, 1, 2);
        grid->addWidget(mean_rc[i], row, 3);
        connect(mean_on[i], &QCheckBox::clicked, this, [this, i](bool on) {
            read_controls();
            // Ticking a mean also hands over type_extra_max, the same limit that bounds the
            // numbers offered in cb_spec_add. The refresh then shows whatever bounds the state
            // holds.
            blue_page().state.set_mean(i, on, type_extra_max);
            refresh();
        });
        connect(mean_rc[i], &QCheckBox::clicked, this, changed);
    }
    // row is now 14, the first unused grid row; it takes the spare height, and the unused column 4
    // takes the spare width, so the controls stay together at the top left.
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(4, 1);
    return page;
}

// Builds the result list with its label, the add and delete controls and the context menu. Adding
// and deleting go to blue_page(), and the list is then redrawn from its result_lines, so the list
// widget is never edited directly.
QWidget* blue_filter_page::make_results() {
    auto* box = new QWidget(this);
    lb_bluefilter = new QListWidget(box);
    lb_bluefilter->setObjectName("lb_bluefilter");
    lb_bluefilter->setContextMenuPolicy(Qt::CustomContextMenu);
    l_lhgl_tzresult = new QLabel(box);
    l_lhgl_tzresult->setObjectName("l_lhgl_tzresult");
    cb_spec_add = new QComboBox(box);
    cb_spec_add->setObjectName("cb_spec_add");
    QPushButton* b_spec_add = button("添加", "b_spec_add", box);
    QPushButton* b_spec_delete = button("删除", "b_spec_delete", box);
    connect(b_spec_add, &QPushButton::clicked, this, [this] {
        blue_page().b_spec_addClick(cb_spec_add->currentText().toStdString());
        refresh();
    });
    connect(b_spec_delete, &QPushButton::clicked, this, [this] {
        // currentRow is -1 when no line is current, so the called method has to cope with that
        // value; the same holds for n_lhgl_1Click below.
        blue_page().b_spec_deleteClick(lb_bluefilter->currentRow());
        refresh();
    });
    pm_lhgl_result = new QMenu(this);
    pm_lhgl_result->setObjectName("pm_lhgl_result");
    QAction* n_lhgl_1 = pm_lhgl_result->addAction("加到预测区");
    n_lhgl_1->setObjectName("n_lhgl_1");
    QAction* n_lhgl_2 = pm_lhgl_result->addAction("清除预测区");
    n_lhgl_2->setObjectName("n_lhgl_2");
    connect(n_lhgl_1, &QAction::triggered, this, [this] { blue_page().n_lhgl_1Click(lb_bluefilter->currentRow()); });
    connect(n_lhgl_2, &QAction::triggered, this, [] { blue_page().n_lhgl_2Click(); });
    // For a scrolling view the requested position is in viewport coordinates, so it is mapped
    // through the viewport; mapping through the list itself would shift the menu by the frame.
    connect(lb_bluefilter, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { pm_lhgl_result->popup(lb_bluefilter->viewport()->mapToGlobal(at)); });

    auto* edit_row = new QHBoxLayout;
    edit_row->addWidget(cb_spec_add, 1);
    edit_row->addWidget(b_spec_add);
    edit_row->addWidget(b_spec_delete);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(l_lhgl_tzresult);
    layout->addWidget(lb_bluefilter, 1);
    layout->addLayout(edit_row);
    return box;
}

// The callback holds this page, so it must be gone from the model before the page is.
blue_filter_page::~blue_filter_page() { model_.unsubscribe(subscription_); }

// Refills the number box from 1 to type_extra_max as that value stands now, then redraws the page
// from the state, which may have changed while the page was hidden.
void blue_filter_page::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Filled and its first item selected each time the window is shown.
    const QSignalBlocker block(cb_spec_add);
    cb_spec_add->clear();
    add_numbers(cb_spec_add, 1, type_extra_max);
    refresh();
}

// Copies the values a user can edit directly into the state. The on flags of the rows are left out
// because their click handlers set them; the total's flag has no such setter and is read here. The
// bounds are stored as typed, with no check that they are numbers.
void blue_filter_page::read_controls() {
    blue_page_state& s = blue_page().state;
    for (std::size_t i = 0; i < 3; ++i) {
        // currentIndex is -1 when a combo box has no selection; it becomes 0, the first item, so
        // the stored choice can serve as an index.
        s.choices[i].choice = std::max(0, choice_combo[i]->currentIndex());
        s.choices[i].tolerance = choice_rc[i]->isChecked();
    }
    for (std::size_t i = 0; i < 5; ++i) s.sets[i].tolerance = set_rc[i]->isChecked();
    for (std::size_t i = 0; i < 5; ++i) {
        s.means[i].from = mean_from[i]->text().toStdString();
        s.means[i].to = mean_to[i]->text().toStdString();
        s.means[i].tolerance = mean_rc[i]->isChecked();
    }
    s.total.on = cb_bluercnum->isChecked();
    s.total.from = combo_bluercnum_from->currentText().toStdString();
    s.total.to = combo_bluercnum_to->currentText().toStdString();
}

// Writes the whole state into the widgets and enables a row's inputs only while its select box is
// on. A switched-off row still shows its values, so they are back in use when it is ticked again.
void blue_filter_page::refresh() {
    const blue_page_model& page = blue_page();
    const blue_page_state& s = page.state;
    for (std::size_t i = 0; i < 3; ++i) {
        choice_on[i]->setChecked(s.choices[i].on);
        choice_combo[i]->setCurrentIndex(s.choices[i].choice);
        choice_combo[i]->setEnabled(s.choices[i].on);
        choice_rc[i]->setChecked(s.choices[i].tolerance);
        choice_rc[i]->setEnabled(s.choices[i].on);
    }
    for (std::size_t i = 0; i < 5; ++i) {
        set_on[i]->setChecked(s.sets[i].on);
        set_edit[i]->setText(q(values_text(blue_cond_values()[i])));
        set_rc[i]->setChecked(s.sets[i].tolerance);
        set_rc[i]->setEnabled(s.sets[i].on);
        set_button[i]->setEnabled(s.sets[i].on);
    }
    for (std::size_t i = 0; i < 5; ++i) {
        mean_on[i]->setChecked(s.means[i].on);
        mean_from[i]->setText(q(s.means[i].from));
        mean_to[i]->setText(q(s.means[i].to));
        mean_rc[i]->setChecked(s.means[i].tolerance);
        for (QWidget* w : {static_cast<QWidget*>(mean_from[i]), static_cast<QWidget*>(mean_to[i]),
                           static_cast<QWidget*>(mean_rc[i])})
            w->setEnabled(s.means[i].on);
    }
    cb_bluercnum->setChecked(s.total.on);
    combo_bluercnum_from->setCurrentText(q(s.total.from));
    combo_bluercnum_to->setCurrentText(q(s.total.to));
    combo_bluercnum_from->setEnabled(s.total.on);
    combo_bluercnum_to->setEnabled(s.total.on);

    // The list is rebuilt from the window's model, not from blue_page(), and rebuilding drops its
    // current line.
    lb_lhgl_selfzb->clear();
    for (const std::string& line : window_.model().lines(zh_list::blue)) lb_lhgl_selfzb->addItem(q(line));
    show_results();
}

// Kept apart from refresh so that a model notification can update the results without overwriting
// bounds that have been typed but not yet read.
void blue_filter_page::show_results() {
    const blue_page_model& page = blue_page();
    lb_bluefilter->clear();
    for (const std::string& line : page.result_lines) lb_bluefilter->addItem(q(line));
    l_lhgl_tzresult->setText(q(page.result_label));
}

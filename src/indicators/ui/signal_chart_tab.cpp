/*
 * Lays out the signal tab, passes the user's choices to model_ and redraws from it. A handler
 * changes the model first and then calls the narrowest refresh that covers the change:
 * show_choices for the controls, show_page for the visible range, show_grid for the signals,
 * show_chart for points, scroll bar, page and grid together. Controls are written back under
 * signal blockers, so a refresh does not return as a user change. The rows must be built before
 * connect_controls, which dereferences their widgets.
 */
#include "indicators/ui/signal_chart_tab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "indicators/chart_options_request.h"
#include "indicators/filter_export.h"
#include "indicators/ui/signal_chart_view.h"
#include "indicators/ui/signal_grid.h"
#include "indicators/ui/tf_zbpxz.h"
#include "platform/typed_events.h"
#include "platform/ui/named_widgets.h"
#include "shell/dialog_requests.h"
#include "shell/shell_events.h"

namespace {

struct view_def {
    const char* name;
    const char* caption;
    signal_view view;
};
// The position here is also the index into view_buttons_, so the length must match that array and
// the loops over it.
constexpr view_def view_defs[6] = {
    {"rb_ftc_cgd", "常规图", signal_view::regular},  {"rb_ftc_zfd", "振幅图", signal_view::amplitude},
    {"rb_ftc_yld", "遗漏图", signal_view::omission}, {"rb_ftc_ylzfd", "遗漏振幅图", signal_view::omission_amplitude},
    {"rb_ftc_wsd", "尾数图", signal_view::tail},     {"rb_ftc_ysd", "除", signal_view::remainder},
};
struct signal_def {
    const char* name;
    const char* caption;
    signal_kind kind;
};
constexpr signal_def signal_defs[4] = {
    {"rb_ftc_sjd", "升降图", signal_kind::rise_fall},
    {"rb_ftc_jod", "奇偶图", signal_kind::odd_even},
    {"rb_ftc_zhd", "质合图", signal_kind::prime_composite},
    {"rb_ftc_dxd", "大小图", signal_kind::big_small},
};

// The first line break also sets the width of the text box: make_signal_grid_row measures a copy
// of that first line, so change both together.
const char* const explanation =
    "升降图：如果本期数据的值小于或等于上期数据的值则标示为Ｏ，代表降，否则为\n"
    "Ｘ，代表升。\n"
    "奇偶图：奇数为Ｏ，偶数为Ｘ。\n"
    "质合图：质数为Ｏ，合数为Ｘ。\n"
    "大小图：大数为Ｏ，小数为Ｘ。";

QComboBox* number_combo(QWidget* parent, const char* name, int first, int last, bool editable) {
    QComboBox* c = number_range_combo(parent, name, first, last);
    c->setEditable(editable);
    // The validator has no range: it keeps letters out, but a typed number may lie outside
    // first..last, and an empty or half-typed text still reaches currentTextChanged.
    if (editable) c->setValidator(new QIntValidator(c));
    c->setMaxVisibleItems(20);
    return c;
}

// Shows the model's text without firing currentTextChanged, whose handlers would write it into the
// model again. A text missing from the list leaves a fixed combo on its old item, while an
// editable one shows it anyway. The edit text goes last because setCurrentIndex overwrites it.
void set_combo_text(QComboBox* c, const std::string& text) {
    const QSignalBlocker block(c);
    const int i = c->findText(QString::fromStdString(text));
    if (i >= 0) c->setCurrentIndex(i);
    if (c->isEditable()) c->setEditText(QString::fromStdString(text));
}

}  // namespace

signal_chart_tab::signal_chart_tab(Tf_zbpxz& window) : analysis_tab(window), model_(window.model()) {
    QHBoxLayout* choices = make_choices_row();
    QHBoxLayout* tools = make_tools_row();
    Chart_ftc = new signal_chart_view(this);
    Chart_ftc->setObjectName("Chart_ftc");
    Chart_ftc->setContextMenuPolicy(Qt::CustomContextMenu);
    sb_ftc_h = new QScrollBar(Qt::Horizontal, this);
    sb_ftc_h->setObjectName("sb_ftc_h");
    sb_ftc_h->setPageStep(10);
    QHBoxLayout* bottom = make_signal_grid_row();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(choices);
    layout->addLayout(tools);
    layout->addWidget(Chart_ftc, 1);
    layout->addWidget(sb_ftc_h);
    layout->addLayout(bottom);

    connect_controls();
    // Only the controls are filled here; the points are loaded by show_chart, which shown() calls.
    show_choices();
}

// "K线图类型" and "信号类型": the radio buttons of the view and the signal with their numbers.
QHBoxLayout* signal_chart_tab::make_choices_row() {
    // Radio buttons exclude one another within a parent, so views and signals need separate group
    // boxes to be chosen independently.
    auto* views = new QGroupBox("K线图类型", this);
    auto* view_row = new QHBoxLayout(views);
    for (int i = 0; i < 6; ++i) {
        view_buttons_[i] = new QRadioButton(view_defs[i].caption, views);
        view_buttons_[i]->setObjectName(view_defs[i].name);
        view_row->addWidget(view_buttons_[i]);
        const signal_view v = view_defs[i].view;
        // clicked, unlike toggled, does not fire on setChecked, so show_choices cannot set off a
        // new choice. The view is captured by value, as the loop variable is gone by the time of
        // the click.
        connect(view_buttons_[i], &QRadioButton::clicked, this, [this, v] { view_clicked(v); });
    }
    cb_ftc_ysd = number_combo(views, "cb_ftc_ysd", first_view_divisor, last_view_divisor, false);
    view_row->addWidget(cb_ftc_ysd);
    view_row->addWidget(new QLabel("余数", views));

    auto* signals_box = new QGroupBox("信号类型", this);
    auto* signal_row = new QHBoxLayout(signals_box);
    for (int i = 0; i < 4; ++i) {
        signal_buttons_[i] = new QRadioButton(signal_defs[i].caption, signals_box);
        signal_buttons_[i]->setObjectName(signal_defs[i].name);
        signal_row->addWidget(signal_buttons_[i]);
        const signal_kind k = signal_defs[i].kind;
        connect(signal_buttons_[i], &QRadioButton::clicked, this, [this, k] { signal_clicked(k); });
    }
    signal_row->addWidget(new QLabel("（大数>＝", signals_box));
    // Editable, so a threshold that is not in the list can be typed.
    cb_ftc_dxd = number_combo(signals_box, "cb_ftc_dxd", first_threshold, last_threshold, true);
    cb_ftc_dxd->setMinimumContentsLength(5);
    signal_row->addWidget(cb_ftc_dxd);
    signal_row->addWidget(new QLabel("）", signals_box));

    auto* choices = new QHBoxLayout;
    choices->addWidget(views);
    choices->addWidget(signals_box);
    choices->addStretch();
    return choices;
}

// The look of the grid, the y axis limit, the zoom and the buttons to the other windows.
QHBoxLayout* signal_chart_tab::make_tools_row() {
    cb_ftc_showstyle = new QComboBox(this);
    cb_ftc_showstyle->setObjectName("cb_ftc_showstyle");
    // The order counts: the handler in connect_controls takes index 1 as words.
    cb_ftc_showstyle->addItems({"符号表示", "文字表示"});
    cb_ftc_limit_y = new QCheckBox("限制y轴最大值", this);
    cb_ftc_limit_y->setObjectName("cb_ftc_limit_y");
    cb_ftc_y_max = number_combo(this, "cb_ftc_y_max", 10, 1000, false);
    auto* bb_ftc_larger = new QPushButton("放大", this);
    bb_ftc_larger->setObjectName("bb_ftc_larger");
    auto* bb_ftc_smaller = new QPushButton("缩小", this);
    bb_ftc_smaller->setObjectName("bb_ftc_smaller");
    b_ftc_filter = new QPushButton("过滤设置", this);
    b_ftc_filter->setObjectName("b_ftc_filter");
    b_zbcode = new QPushButton("指标代码", this);
    b_zbcode->setObjectName("b_zbcode");

    auto* tools = new QHBoxLayout;
    tools->addWidget(cb_ftc_showstyle);
    tools->addSpacing(12);
    tools->addWidget(cb_ftc_limit_y);
    tools->addWidget(cb_ftc_y_max);
    tools->addSpacing(12);
    tools->addWidget(bb_ftc_larger);
    tools->addWidget(bb_ftc_smaller);
    tools->addStretch();
    tools->addWidget(b_ftc_filter);
    tools->addWidget(b_zbcode);
    connect(bb_ftc_larger, &QPushButton::clicked, this, &signal_chart_tab::bb_ftc_largerClick);
    connect(bb_ftc_smaller, &QPushButton::clicked, this, &signal_chart_tab::bb_ftc_smallerClick);
    return tools;
}

// The signal grid under the chart and the explanation beside it.
QHBoxLayout* signal_chart_tab::make_signal_grid_row() {
    sg_ftc_signal = new signal_grid_view(this);
    sg_ftc_signal->setObjectName("sg_ftc_signal");
    auto* Memo2 = new QPlainTextEdit(explanation, this);
    Memo2->setObjectName("Memo2");
    Memo2->setReadOnly(true);
    Memo2->setStyleSheet("QPlainTextEdit { background: rgb(166, 202, 240); }");
    // The grid fixes its height in its constructor, so it has to exist before the text box can
    // copy that limit.
    Memo2->setMaximumHeight(sg_ftc_signal->maximumHeight());
    Memo2->setFixedWidth(
        QFontMetrics(Memo2->font())
            .horizontalAdvance("升降图：如果本期数据的值小于或等于上期数据的值则标示为Ｏ，代表降，否则为") +
        24);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(sg_ftc_signal, 1);
    bottom->addWidget(Memo2);
    return bottom;
}

void signal_chart_tab::connect_controls() {
    // A new divisor changes the charted values, so the whole chart is reloaded. show_choices
    // afterwards writes the model's text back into the combo.
    connect(cb_ftc_ysd, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        model_.set_divisor_text(t.toStdString());
        show_chart();
        show_choices();
    });
    // The threshold matters to the signal grid alone, so the chart keeps its points. The text is
    // not written back here, which leaves the user's typing undisturbed.
    connect(cb_ftc_dxd, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        model_.set_threshold_text(t.toStdString());
        show_grid();
    });
    connect(cb_ftc_showstyle, &QComboBox::currentIndexChanged, this, [this](int i) {
        model_.set_words(i == 1);
        show_grid();
    });
    // show_choices is needed as well, because it enables or greys the combo with the maximum.
    connect(cb_ftc_limit_y, &QCheckBox::clicked, this, [this](bool on) {
        model_.set_limit_y(on);
        show_choices();
        show_chart();
    });
    connect(cb_ftc_y_max, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        model_.set_y_max_text(t.toStdString());
        show_chart();
    });
    connect(sb_ftc_h, &QScrollBar::valueChanged, this, &signal_chart_tab::sb_ftc_hScroll);
    // View, divisor and values are read at the click, not when connecting, so the filter gets the
    // present ones. model() is inherited, model_ is this tab's own.
    connect(b_ftc_filter, &QPushButton::clicked, this,
            [this] { b_ftc_filterClick(model(), model_.view(), model_.divisor(), model_.series.values); });
    connect(b_zbcode, &QPushButton::clicked, this, [this] { b_zbcodeClick(model(), model_.view(), model_.divisor()); });
    connect(Chart_ftc, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // The menu can live on the stack because exec returns only after it has closed; the
        // handler of its item runs before that.
        QMenu pm_chart_set;
        QAction* n_chart_set = pm_chart_set.addAction("图表设置");
        n_chart_set->setObjectName("n_chart_set");
        n_chart_set->setEnabled(is_provided<chart_options_request>());
        connect(n_chart_set, &QAction::triggered, this, &signal_chart_tab::n_chart_setClick);
        pm_chart_set.exec(Chart_ftc->mapToGlobal(at));
    });
}

bool signal_chart_tab::active() const { return window().active_page() == analysis_page::ftc; }

// Refreshes the controls but draws no points: that is left to show_chart, which shown() calls.
void signal_chart_tab::series_reset(const analysis_window_model::reset_effects&) {
    b_ftc_filter->setEnabled(model().filter_export_enabled);
    show_choices();
}

void signal_chart_tab::shown() {
    // The model goes first, since both refreshes below read from it.
    model_.shown();
    show_choices();
    show_chart();
}

void signal_chart_tab::view_clicked(signal_view view) {
    model_.choose_view(view);
    show_choices();
    // While another page is up the drawing is skipped; shown() redraws everything from the model,
    // so the choice is not lost.
    if (active()) show_chart();
}

void signal_chart_tab::signal_clicked(signal_kind kind) {
    model_.choose_signal(kind);
    show_choices();
    // The signal type affects how the grid reads, not the chart's values, so the grid alone is
    // redrawn.
    if (active()) show_grid();
}

void signal_chart_tab::show_choices() {
    for (int i = 0; i < 6; ++i) {
        const QSignalBlocker block(view_buttons_[i]);
        // Checking one button makes Qt uncheck its neighbour, and Qt ignores unchecking the
        // checked one, so the order of the loop does not matter.
        view_buttons_[i]->setChecked(view_defs[i].view == model_.view());
    }
    for (int i = 0; i < 4; ++i) {
        const QSignalBlocker block(signal_buttons_[i]);
        signal_buttons_[i]->setChecked(signal_defs[i].kind == model_.signal());
    }
    // Each number can be changed only while the choice that uses it is in force.
    cb_ftc_ysd->setEnabled(model_.view() == signal_view::remainder);
    cb_ftc_dxd->setEnabled(model_.signal() == signal_kind::big_small);
    cb_ftc_y_max->setEnabled(model_.settings.limit_y);
    set_combo_text(cb_ftc_dxd, model_.settings.threshold_text);
    set_combo_text(cb_ftc_ysd, model_.settings.divisor_text);
    set_combo_text(cb_ftc_y_max, model_.settings.y_max_text);
}

// Reloads everything drawn from the series. set_points must precede show_page, because the view
// looks up the labels and the number of points it stores.
void signal_chart_tab::show_chart() {
    Chart_ftc->set_points(model_.series.values, model_.series.labels, model_.y_max());
    Chart_ftc->set_title(model_.title());
    const signal_chart_paging& p = model_.paging;
    {
        // A new range can clamp the old value and emit valueChanged, which would scroll the paging
        // in the middle of the update. The range is set before the value: going from 0..50 to
        // 0..200 with position 150, the reverse order would stop at 50.
        const QSignalBlocker block(sb_ftc_h);
        sb_ftc_h->setRange(p.scroll_min, p.scroll_max);
        sb_ftc_h->setValue(p.scroll_position);
    }
    show_page();
    show_grid();
}

// Moves the visible range over points already loaded, so scrolling and zooming need no reload.
void signal_chart_tab::show_page() { Chart_ftc->show_range(model_.paging.axis_min, model_.paging.axis_max); }

void signal_chart_tab::show_grid() { sg_ftc_signal->show_grid(model_.grid, model_.signal(), model_.settings.words); }

void signal_chart_tab::sb_ftc_hScroll(int position) {
    model_.paging.scroll_to(position);
    show_page();
}

void signal_chart_tab::bb_ftc_largerClick() {
    // False means the zoom did not change, so there is nothing to redraw.
    if (!model_.paging.zoom_in()) return;
    // The paging already holds the new position; unblocked, setValue would send it through
    // sb_ftc_hScroll and draw the page twice.
    const QSignalBlocker block(sb_ftc_h);
    sb_ftc_h->setValue(model_.paging.scroll_position);
    show_page();
}

void signal_chart_tab::bb_ftc_smallerClick() {
    if (!model_.paging.zoom_out()) return;
    const QSignalBlocker block(sb_ftc_h);
    sb_ftc_h->setValue(model_.paging.scroll_position);
    show_page();
}

void signal_chart_tab::n_chart_setClick() {
    // Without a positive answer nothing is announced. Otherwise the event tells its listeners to
    // take the new settings; the chart is not touched directly here.
    if (!ask<chart_options_request>({})) return;
    program_events().publish(chart_settings_changed{});
}

void register_signal_chart_tab() {
    // The lambda captures nothing, so one registration serves several windows, with a new tab made
    // for the window passed in.
    register_analysis_tab(analysis_page::ftc, [](Tf_zbpxz& w) { return new signal_chart_tab(w); });
}

/*
 * A tab that shows the analysis of one indicator beside the tree it is picked from. The
 * constructor makes the analysis window once inside p_zbpxz; showing the tab or clicking the tree
 * then sends it a request for the chosen indicator. The tree is filled on first showing and again
 * when settings or indicators are reloaded.
 */
#include "trend/ui/ts_zbpxz.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "formula/tmycompiler.h"
#include "indicators/ui/analysis_opener.h"
#include "platform/errors.h"
#include "platform/messages.h"
#include "store/draw_tables.h"
#include "trend/indicator_trend.h"

namespace {

// A code is refused both when compiling throws an orvanta_error and when it yields nil. Other
// exceptions pass through to the caller.
bool compiles(const std::string& code) {
    try {
        return !formula_compiler.compile(code).is_nil();
    } catch (const orvanta_error&) {
        return false;
    }
}

}  // namespace

// tree_ is built from tv_zbpxz, so tv_zbpxz must stay declared before it in the class: members are
// initialised in the order of declaration.
ts_zbpxz::ts_zbpxz(QWidget* parent) : QWidget(parent), tv_zbpxz(new QTreeWidget), tree_(tv_zbpxz) {
    setObjectName("ts_zbpxz_content");
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName("Splitter1");
    auto* Panel3 = new QWidget(splitter);
    Panel3->setObjectName("Panel3");
    tv_zbpxz->setParent(Panel3);
    tv_zbpxz->setObjectName("tv_zbpxz");
    tv_zbpxz->setHeaderHidden(true);
    auto* b_zbpxz_filter = new QPushButton(QString::fromUtf8("设置过滤条件"), Panel3);
    b_zbpxz_filter->setObjectName("b_zbpxz_filter");
    auto* left = new QVBoxLayout(Panel3);
    left->setContentsMargins(2, 2, 2, 2);
    left->addWidget(tv_zbpxz, 1);
    left->addWidget(b_zbpxz_filter);
    // The analysis window is wider than the page leaves beside the tree on a small screen: it
    // scrolls sideways there instead of pushing the page wider than the screen.
    auto* scroller = new QScrollArea(splitter);
    scroller->setObjectName("sc_zbpxz");
    scroller->setWidgetResizable(true);
    scroller->setFrameShape(QFrame::NoFrame);
    p_zbpxz = new QWidget;
    p_zbpxz->setObjectName("p_zbpxz");
    scroller->setWidget(p_zbpxz);
    new QVBoxLayout(p_zbpxz);
    p_zbpxz->layout()->setContentsMargins(0, 0, 0, 0);
    splitter->addWidget(Panel3);
    splitter->addWidget(scroller);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({210, 1000});
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);
    // The panel's layout takes the window; a second page (tests) finds the first window there.
    make_embedded_analysis_window(p_zbpxz);
    connect(tv_zbpxz, &QTreeWidget::itemClicked, this, &ts_zbpxz::tv_zbpxzClick);
    connect(b_zbpxz_filter, &QPushButton::clicked, this, &ts_zbpxz::b_zbpxz_filterClick);
}

// Filling only an empty tree keeps it as it is between showings. The analysis is asked for each
// time, which also renews it after new draws, since refresh_after_draws() calls tab_shown() by
// default.
void ts_zbpxz::ts_zbpxzShow() {
    if (tree_.empty()) tree_.fill();
    tv_zbpxzClick();
}

void ts_zbpxz::tv_zbpxzClick() {
    const std::optional<picker_indicator> chosen = tree_.selected_or_first();
    // Neither a selection nor a first indicator: the tree is empty and the window is left alone.
    if (!chosen) return;
    series_analysis_request request{.instance = analysis_instance::embedded,
                                    .formula = chosen->code,
                                    .caption = chosen->caption,
                                    .series_code = chosen->caption,
                                    .status_shows_signal_chart = true};
    // This test comes before compiles(), so without draws a code is never refused; its text goes
    // along as formula_text.
    if (work_set.record_count() == 0) {
        // Nothing to evaluate a code on: the window shows an empty series of the indicator.
        request.values = std::vector<int32_t>{};
        request.formula_text = chosen->code;
    } else if (!compiles(chosen->code)) {
        show_message(trend_refused_text);
        return;
    }
    try {
        open_series_analysis(request);
    } catch (const orvanta_error& e) {
        show_message(e.what());
    }
}

// Unlike a click on the tree, this does not fall back to the first indicator: with none selected
// the button does nothing.
void ts_zbpxz::b_zbpxz_filterClick() {
    if (const auto chosen = tree_.selected()) indicator_to_filter(*chosen);
}

// Stores only a factory; the tab itself is made when the factory is called, with `parent` as its
// Qt parent.
void register_embedded_analysis_tab() {
    trend_tab_contents().set(trend_sheet::zbpxz, [](QWidget* parent) -> trend_tab* { return new ts_zbpxz(parent); });
}

#pragma once
// One tab of the analysis window. A tab is written as a subclass that the window creates in its
// page, registered from install_indicators():
//   register_analysis_tab(analysis_page::ftc, [](Tf_zbpxz& w) { return new signal_chart_tab(w); });
// A page whose tab is not registered shows a summary of the series in its place.
#include <QWidget>
#include <functional>

#include "indicators/analysis_window_model.h"

class Tf_zbpxz;

class analysis_tab : public QWidget {
    Q_OBJECT
public:
    explicit analysis_tab(Tf_zbpxz& window);

    Tf_zbpxz& window() const { return window_; }
    const analysis_window_model& model() const;

    // After a new series: refill the tab's controls from the model (issue ranges, value choices).
    virtual void series_reset(const analysis_window_model::reset_effects& effects) {}
    // The tab became the visible page, or a new series arrived while it is: build it.
    virtual void shown() {}

private:
    Tf_zbpxz& window_;
};

using analysis_tab_factory = std::function<analysis_tab*(Tf_zbpxz& window)>;

// The tab of a page for windows made from now on; returns the factory it replaces (empty: none).
analysis_tab_factory register_analysis_tab(analysis_page page, analysis_tab_factory factory);
// The tab made for a page: the registered one, else the summary.
analysis_tab* make_analysis_tab(analysis_page page, Tf_zbpxz& window);

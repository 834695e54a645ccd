#pragma once
// The analysis window "指标剖析": one series of the working draws in eleven tabs, with a status bar
// naming the series and the tab. Two instances: the dialog f_zbpxz (value column 10, as large as
// the screen less 80 pixels) and the borderless one inside the trend window (value column 12).
// Openers go through open_series_analysis (analysis_opener.h), never through these widgets.
#include <array>

#include "indicators/analysis_window_model.h"
#include "indicators/ui/analysis_tab.h"
#include "shell/ui/shared_dialog.h"

class QLabel;
class QTabWidget;

class Tf_zbpxz final : public shared_dialog {
    Q_OBJECT
public:
    // The dialog instance.
    explicit Tf_zbpxz(QWidget* owner = nullptr);
    // The instance inside a panel of the trend window: borderless, filling the panel.
    static Tf_zbpxz* embedded_in(QWidget* panel);

    analysis_window_model& model() { return model_; }
    const analysis_window_model& model() const { return model_; }
    bool embedded() const { return embedded_; }

    // Prepares every tab for the series now in the value column and builds the visible one.
    void reset_for_series();
    // Caption and status bar as the model holds them.
    void show_names();

    analysis_page active_page() const;

private:
    Tf_zbpxz(QWidget* parent, int value_column, bool embedded);
    void pc_zbpxzChange(int index);

    analysis_window_model model_;
    bool embedded_;
    QTabWidget* pc_zbpxz;
    QLabel* status_panel;
    std::array<analysis_tab*, analysis_page_count> tabs_{};
};

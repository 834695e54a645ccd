#pragma once
// The trend analysis page "综合分析" (f_fxd, caption "走势分析"): nineteen analysis tabs whose
// contents are plug-ins (trend_tab, trend/ui/trend_tab.h). The page owns the tab row and drives the
// tabs' hooks from its show handler, the mouse wheel and the four notification messages; it also
// keeps the style lists of the later tabs and the indicator combinations of "database/zbzh.zbz".
#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "shell/page_broadcaster.h"
#include "trend/ui/trend_tab.h"

class QTabWidget;

struct trend_tab_row {
    trend_sheet sheet;  // the place of its content in trend_tab_contents()
    const char* name;
    const char* caption;
    bool hidden;  // not on the tab row; its content is made and its hooks run where the page calls them
};
inline constexpr std::size_t trend_tab_count = 19;
// The tabs in their order.
const std::array<trend_tab_row, trend_tab_count>& trend_tab_rows();

class Tf_fxd final : public QWidget, public message_receiver {
    Q_OBJECT
public:
    explicit Tf_fxd(QWidget* owner = nullptr);
    ~Tf_fxd() override;

    void handle_message(int message) override;
    void wm_draws_changed();
    void wm_lottery_changed();
    void wm_settings_loaded();
    void wm_indicators_changed();
    // Every tab's chart_options_changed.
    void apply_chart_options();

    // The content of a tab, nullptr while it shows a placeholder.
    trend_tab* content(const std::string& tab_name) const;
    // The tab's place on the tab row; -1 for a tab that is not on it.
    int tab_index(const std::string& tab_name) const;
    // Makes the named tab the active one (nothing for an unknown name).
    void select_tab(const std::string& tab_name);
    std::string active_tab_name() const;

    const std::vector<std::string>& combination_styles() const { return combination_styles_; }
    const std::vector<std::string>& pattern_styles() const { return pattern_styles_; }
    const std::vector<std::string>& combination_list() const { return combination_list_; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The show handler: every tab's page_shown, then the active tab shown.
    void FormShow();
    // One wheel turn of the given delta (120 a notch; a positive delta turns away from the user).
    void FormMouseWheel(int delta);

    void pc_redfxdChange(int index);
    // The place of a tab in trend_tab_rows(), and the row of the tab at a place of the tab row.
    static int row_of(const std::string& tab_name);
    int row_on_bar(int index) const;
    trend_tab* active_content() const;
    void refire_active_if(std::initializer_list<const char*> names);
    template <class F>
    void for_each_content(F&& f);

    QTabWidget* pc_redfxd;
    std::array<QWidget*, trend_tab_count> sheets_{};  // each row's sheet, on the tab row or not
    std::array<trend_tab*, trend_tab_count> contents_{};
    int shown_row_ = -1;  // the row whose tab_shown ran last
    std::vector<std::string> combination_styles_;
    std::vector<std::string> pattern_styles_;
    std::vector<std::string> combination_list_;
    int wheel_remainder_ = 0;  // angle delta below one notch, kept for the next event
    // The real wheel event counted last, and its time: the same event passed up to the page is not
    // counted again.
    const QEvent* last_wheel_ = nullptr;
    qint64 last_wheel_time_ = -1;
};

// The trend_tab_request: the page on the named tab.
void show_trend_tab(const std::string& tab_name);
// chart_settings_changed: the options of the settings onto the charts of this page and of both
// analysis windows.
void apply_chart_settings_to_charts();

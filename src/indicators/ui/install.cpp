#include "indicators/ui/install.h"

#include "indicators/ui/analysis_opener.h"
#include "indicators/ui/analysis_tab_set.h"
#include "shell/dialog_slots.h"

void install_indicators() {
    series_analysis_window().provide(open_series_analysis);
    register_analysis_chart_tabs();
}

#include "indicators/ui/install.h"

#include "indicators/ui/analysis_opener.h"
#include "shell/dialog_slots.h"

void install_indicators() { series_analysis_window().provide(open_series_analysis); }

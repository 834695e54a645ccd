/*
 * Calls the ten subsystem install functions in a fixed sequence, store first, then formula and
 * stats, then the ui parts; an exception from one leaves the later ones uninstalled.
 */
#include "install_all_subsystems.h"

#include "charts/ui/install.h"
#include "combination/ui/install.h"
#include "stats/install.h"
#include "store/install.h"
#include "formula/install.h"
#include "indicators/ui/install.h"
#include "killplans/ui/install.h"
#include "prediction/ui/install.h"
#include "shell/ui/install.h"
#include "trend/ui/install.h"

void install_all_subsystems() {
    install_store();
    install_formula();
    install_stats();
    install_shell();
    install_indicators();
    install_combination();
    install_trend();
    install_killplans();
    install_prediction();
    install_charts();
}

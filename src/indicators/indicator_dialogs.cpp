/*
 * Holds the one shared set of dialog slots, built on first use.
 */
#include "indicators/indicator_dialogs.h"

indicator_dialog_slots& indicator_dialogs() {
    static indicator_dialog_slots slots;
    return slots;
}

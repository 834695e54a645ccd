/*
 * Holds the one event hub, built on the first call.
 */
#include "platform/typed_events.h"

event_hub& program_events() {
    static event_hub hub;
    return hub;
}

/*
 * Returns a fixed sound name; its header comes first and so must compile unaided.
 */
#include "sound.h"

std::string sound_name() { return "ding"; }

/*
 * Moves the restore position round five slots: after saved(4) current is 0, and step_back wraps it
 * to 4 again.
 */
#include "combination/restore_ring.h"

#include <algorithm>

#include "platform/app_dir.h"

void tjlq::step_back() {
    --saved_count;
    --current;
    if (current == -1) current = slot_count - 1;
}

void tjlq::saved(int32_t slot) {
    current = (slot + 1) % slot_count;
    saved_count = std::min(slot_count, saved_count + 1);
}

std::string tjlq::slot_file(int32_t slot) { return app_path("hfset" + std::to_string(slot) + ".zh"); }

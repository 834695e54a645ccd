#pragma once
// The restore ring "tjlq" of the combination window: up to five condition sets saved before the
// filtering runs, in the files app_dir + "hfset" + slot + ".zh" (slots 0..4, wrapping), restored
// newest first by "恢复上一次过滤条件". The close deletes the files.
#include <cstdint>
#include <string>

class tjlq {
public:
    static constexpr int32_t slot_count = 5;

    int32_t head = -1;        // set nowhere after creation
    int32_t current = -1;     // the slot restored next after stepping back; one past the newest
    int32_t saved_count = 0;  // the sets that can be restored

    bool is_empty() const { return saved_count == 0; }
    // One set fewer, current on the slot before (-1 becomes 4).
    void step_back();
    // The slot the next set goes to, and the ring after it was written there.
    int32_t next_slot() const { return current < 0 ? 0 : current; }
    void saved(int32_t slot);

    static std::string slot_file(int32_t slot);
};

#pragma once
// The logic of the picture dialog "添加开奖数据": a draw built by clicking number labels 1..40.
// The first main_count chosen numbers fill the main slots, the following ones the extra slots;
// each zone's slots show its chosen numbers in ascending order.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "store/t_s_dm.h"

constexpr int picture_number_count = 40;

struct draw_picture_request {
    uint8_t mode = 0;  // 0 = add only; other values add or change the stored draw of the issue
};

// The draw that "添加" stored.
struct draw_picture_result {
    int32_t issue = 0;
    std::vector<int32_t> numbers{};  // fields 1.. in slot order
};

class draw_picture_picker {
public:
    // The slots of the current lottery type: its main and extra counts (at most 40 together) and
    // the highest main and extra numbers.
    void configure_for_current_type();
    void configure(int main_count, int extra_count, int main_high, int extra_high);

    // "重置": no number chosen, next slot 1.
    void reset();

    enum class click_result { ignored, refused, chosen };
    // A click on number n (1..40). A chosen number looks chosen; a refused one keeps its look.
    click_result click(int n);

    // How a number label looks: in the number colour, under the mouse, or chosen.
    enum class look { normal, hover, chosen };
    look label_look(int n) const { return looks_.at(static_cast<std::size_t>(n)); }
    // The mouse over a label in the number colour lights it; leaving a lit label puts it back.
    void hover(int n);
    void leave(int n);

    int slot_count() const { return main_count_ + extra_count_; }
    int main_count() const { return main_count_; }
    int next_slot() const { return next_slot_; }
    bool all_slots_filled() const { return next_slot_ > slot_count(); }
    // Slot texts 1..slot_count (empty for a free slot), two digits.
    std::vector<std::string> slot_texts() const;
    // The numbers in slot order.
    std::vector<int32_t> slot_numbers() const;

    // "添加": checks the issue and the slots, then appends the draw to the table, or changes the
    // stored one when mode is not 0. The table stays sorted by issue. The stored draw when the
    // table changed (the dialog then closes with OK); otherwise the message was shown.
    std::optional<draw_picture_result> add_to(t_s_dm& table, const std::string& issue_text, uint8_t mode) const;

private:
    void rewrite_slots();
    int main_count_ = 6;
    int extra_count_ = 1;
    int main_high_ = 33;
    int extra_high_ = 16;
    int next_slot_ = 1;
    std::array<bool, picture_number_count + 1> main_chosen_{};
    std::array<bool, picture_number_count + 1> extra_chosen_{};
    std::vector<int32_t> slots_;  // 0 = free
    std::array<look, picture_number_count + 1> looks_{};
};

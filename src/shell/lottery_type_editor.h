#pragma once
// The lottery-type editor "彩种" without its widgets: the slots of lottery_types as radio buttons,
// the chosen slot's name, counts and ranges as texts, and "确定修改", which stores them into the
// slot and writes "database/cps.typ".
//
// Choosing a slot only chooses it here; the caller makes it the current type when the window
// closes (with everything a start does for a type), so the old type's history is saved first.
#include <string>
#include <vector>

inline constexpr const char* cpstyle_caption = "彩种";
inline constexpr const char* cpstyle_lotto_style = "乐透型";
inline constexpr const char* cpstyle_digit_style = "数字型";
inline constexpr int cpstyle_shown_slots = 7;  // slots 0..6 have visible radio buttons
inline constexpr int cpstyle_max_main_count = 7;
inline constexpr int cpstyle_max_extra_count = 7;
inline constexpr int cpstyle_max_number = 49;  // the range boxes list 0..49

struct lottery_type_edit_request {
    int current_slot = 0;
};
struct lottery_type_edit_result {
    int chosen_slot = 0;  // the slot chosen when the window closed
    bool saved = false;   // "确定修改" wrote the file during this showing
};

// The editable texts of one slot, as the window shows them.
struct lottery_type_texts {
    std::string name;         // e_cpmm
    std::string main_count;   // combo_zhgs
    std::string extra_count;  // combo_fhgs
    std::string main_from;    // combo_zh_from
    std::string main_to;      // combo_zh_to
    std::string extra_from;   // combo_spec_from
    std::string extra_to;     // combo_spec_to
    bool has_extra = true;    // cb_hasspec; the extra boxes are enabled only when ticked
    std::string style;        // combo_ltorsz: "乐透型" or "数字型"
};

class lottery_type_editor_model {
public:
    // Fresh from lottery_types: the slot of the request is chosen.
    void start(const lottery_type_edit_request& request);
    // The names of the 21 slots (the radio captions).
    std::vector<std::string> captions() const;
    int slot() const { return slot_; }
    // A radio button: shows slot n.
    void choose(int slot);

    lottery_type_texts texts;

    // "确定修改": checks every text first (whole numbers, counts within the boxes' items, values
    // 0..255) and, only when all are good, stores them into the slot and writes the file. False
    // after a message when a text is refused or the file cannot be written (the slot keeps its new
    // values then, as they are in memory).
    bool store();
    lottery_type_edit_result result() const { return {slot_, saved_}; }

private:
    int slot_ = 0;
    bool saved_ = false;
};

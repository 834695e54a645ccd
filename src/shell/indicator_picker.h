#pragma once
// The indicator picker "指标选择" without its widgets: the tree of indicator sets filtered by the
// choose mode, the code and name fields, "辅助输入" and what OK accepts.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct picker_indicator {
    std::string code{};
    std::string caption{};
};

struct picker_indicator_set {
    std::string name{};
    std::vector<picker_indicator> pairs{};
};

// Where the indicator picker takes its sets from: the system sets of the current play way (the
// last one holds the extra-number indicators) and the user's own sets.
class indicator_set_source {
public:
    virtual ~indicator_set_source() = default;
    virtual std::vector<picker_indicator_set> system_sets() const = 0;
    virtual std::vector<picker_indicator_set> own_sets() const = 0;
};

// A small fixed list used until the program's indicator sets are connected.
class default_indicator_sets final : public indicator_set_source {
public:
    std::vector<picker_indicator_set> system_sets() const override;
    std::vector<picker_indicator_set> own_sets() const override { return {}; }
};

// The program's indicator sets (system sets of the play way, own sets). While neither part holds a
// set (no set files yet), the small fixed list stands in so the picker is never empty.
class program_indicator_sets final : public indicator_set_source {
public:
    std::vector<picker_indicator_set> system_sets() const override;
    std::vector<picker_indicator_set> own_sets() const override;

private:
    bool empty() const;
};

// The sets the picker shows, system sets first, then own sets.
// Mode 0: everything. Mode 1 (main zone): every system set but the last, own pairs without "f_".
// Mode 2 (extra numbers): only the last system set, own pairs with "f_". An own set is listed even
// when none of its pairs passes. A last system set without an "f_" code is no second-zone set (a
// shape without extra numbers): mode 1 keeps it, mode 2 leaves it out.
std::vector<picker_indicator_set> picker_sets(const indicator_set_source& source, int choose_mode);

// The code the picker returns: no blanks, ASCII letters in lower case.
std::string normalize_indicator_code(const std::string& code);

inline constexpr const char* indicator_picker_caption = "指标选择";
inline constexpr const char* no_indicator_chosen = "你尚未选择指标!";

struct indicator_pick_request {
    std::string caption = indicator_picker_caption;
    uint8_t choose_mode = 0;  // 0 all, 1 main-zone indicators, 2 extra-number indicators
    std::string code{};       // shown in the fields at the start; usually empty
    std::string name{};
    const indicator_set_source* sets = nullptr;  // nullptr: the program's indicator sets
};

struct indicator_pick_result {
    std::string code{};  // an indicator code or a formula, lower case, no blanks
    std::string name{};  // no blanks
};

class indicator_picker_model {
public:
    // Takes the request's fields and builds the tree (done on every show).
    void start(const indicator_pick_request& request);

    const std::vector<picker_indicator_set>& tree() const { return tree_; }
    // Selecting the pair of a set copies its code and caption into the fields; a set's own node
    // (pair nullopt) changes nothing.
    void select(std::size_t set, std::optional<std::size_t> pair);
    // "辅助输入": the formula input dialog's formula becomes code and name. False when that dialog
    // is not there or was cancelled.
    bool formula_input();
    static bool formula_input_available();

    void set_code(const std::string& code) { code_ = code; }
    void set_name(const std::string& name) { name_ = name; }
    const std::string& code() const { return code_; }
    const std::string& name() const { return name_; }

    // "确定": the code is normalised in the field; an empty code shows "你尚未选择指标!" and gives
    // nothing (the window stays open); otherwise the name loses its blanks and both are the result.
    std::optional<indicator_pick_result> accept();

private:
    std::vector<picker_indicator_set> tree_;
    std::string code_;
    std::string name_;
};

#pragma once
// The items of a check-list box with their ticks, as the builder dialogs keep them.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class check_items {
public:
    // New items, all unticked.
    void set(std::vector<std::string> texts);
    std::size_t size() const { return texts_.size(); }
    const std::string& text(std::size_t i) const { return texts_.at(i); }
    const std::vector<std::string>& texts() const { return texts_; }

    bool ticked(std::size_t i) const { return ticks_.at(i); }
    void tick(std::size_t i, bool on) { ticks_.at(i) = on; }
    void tick_all() { ticks_.assign(ticks_.size(), true); }
    void untick_all() { ticks_.assign(ticks_.size(), false); }
    void invert();
    bool any_ticked() const;

    // The ticked items in list order: their indexes, or their texts joined by `separator`.
    std::vector<std::size_t> ticked_indexes() const;
    std::string ticked_texts(std::string_view separator) const;

private:
    std::vector<std::string> texts_;
    std::vector<bool> ticks_;
};

// "0", "1", .., the decimal texts of first..last.
std::vector<std::string> number_texts(int first, int last);

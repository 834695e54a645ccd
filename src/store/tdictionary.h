#pragma once
// Up to 51 (name, integer) pairs, looked up linearly by exact, case-sensitive name. The operator
// table of the formula compilers is one.
#include <array>
#include <cstdint>
#include <string>

struct tdicnode {
    std::string name;
    int32_t value = 0;
};

class tdictionary {
public:
    static constexpr int32_t capacity = 51;

    tdictionary() = default;

    int32_t count() const { return pair_count_; }
    // Appends without looking for the name: a later pair of the same name is never found.
    // range_error when 51 pairs are held.
    void add(const std::string& name, int32_t value);
    bool contains(const std::string& name) const;
    // The value of the first pair of that name, -1 when there is none (callers ask contains first).
    int32_t value_of(const std::string& name) const;

private:
    const tdicnode* find(const std::string& name) const;

    std::array<tdicnode, capacity> pairs_{};
    int32_t pair_count_ = 0;
};

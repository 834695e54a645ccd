#pragma once
// The accepted values of a condition (or hit counts of a group), in the order the user picked them,
// duplicates kept. Up to 2001 values; the first few live inside the object, so the thousands of
// conditions a user may hold cost little until one of them takes many values.
#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>

class value_list {
public:
    static constexpr int32_t max_values = 2001;
    static constexpr int32_t inline_values = 6;

    value_list() = default;
    value_list(std::initializer_list<int32_t> values) {
        assign(std::span<const int32_t>(values.begin(), values.size()));
    }
    value_list(const value_list& other) { assign(other.values()); }
    value_list(value_list&& other) noexcept { take(other); }
    value_list& operator=(const value_list& other) {
        if (this != &other) assign(other.values());
        return *this;
    }
    value_list& operator=(value_list&& other) noexcept {
        if (this != &other) {
            heap_.reset();
            size_ = 0;
            take(other);
        }
        return *this;
    }
    ~value_list() = default;

    int32_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const int32_t* data() const { return heap_ ? heap_.get() : inline_.data(); }
    int32_t* data() { return heap_ ? heap_.get() : inline_.data(); }
    std::span<const int32_t> values() const { return {data(), static_cast<std::size_t>(size_)}; }
    const int32_t* begin() const { return data(); }
    const int32_t* end() const { return data() + size_; }
    // Value i, 0-based; range_error outside 0..size-1.
    int32_t at(int32_t i) const;
    int32_t operator[](int32_t i) const { return at(i); }
    bool contains(int32_t v) const { return std::find(begin(), end(), v) != end(); }

    // range_error when the list already holds 2001 values.
    void push_back(int32_t v);
    // Replaces the content; range_error (the list unchanged) for more than 2001 values.
    void assign(std::span<const int32_t> values);
    void clear() { size_ = 0; }

    friend bool operator==(const value_list& a, const value_list& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    void take(value_list& other) noexcept;
    void reserve(int32_t n);

    std::array<int32_t, inline_values> inline_{};
    std::unique_ptr<int32_t[]> heap_;
    int32_t size_ = 0;
    int32_t capacity_ = inline_values;
};

// The values as a line of text, each followed by a blank ("3 5 8 "), as the condition lists show them.
std::string values_text(const value_list& values);

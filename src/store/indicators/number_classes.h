#pragma once
// Number classes: a range of numbers sorted into up to 20 classes (all in one, prime/composite, or
// by remainder), and the class-after-class order in which the omission grids lay out their columns.
#include <array>
#include <cstdint>
#include <string>

constexpr int32_t number_class_max = 20;
constexpr int32_t number_class_member_max = 2000;

struct tnumber_class {
    int32_t member_count = 0;
    std::array<int32_t, number_class_member_max + 1> members{};  // 1-based; [0] unused
};

struct tnumber_classes {
    int32_t class_count = 0;
    std::array<tnumber_class, number_class_max + 1> classes{};  // 1-based; [0] unused
    std::array<int32_t, number_class_max + 1> class_totals{};   // [i] = members of classes 1..i
};

tnumber_classes& number_classes();

// Which omission grid filled number_classes() last: 0 the trend window, 1 the indicator analysis.
// Each window paints its class-ordered cells only while the flag holds its own value.
uint8_t& number_classes_owner();

// Refills number_classes() with low..high. Mode 0: one class; 1: primes (1 included) then the
// others; 2..20: class (n mod mode) + 1; any other mode: no classes. Range error on a 2001st member
// of a class, and in a remainder mode when low is below 0.
void build_number_classes(uint8_t mode, int32_t low, int32_t high);

// The number at 1-based position pos when the classes are listed one after the other; 1 when there
// are no classes. A position outside the listed numbers raises range_error.
int32_t class_order_number(int32_t pos);

// Caption numerals: 0 gives "0", 1..15 give "一" .. "十五"; any other n leaves text unchanged.
void chinese_numeral(uint8_t n, std::string& text);

#pragma once
// The plans of the recommendation window "智能推荐": 20 single-ticket and 20 compound plans per
// lottery type, each a lucky number and a plan parameter (a 1-based row of the list of every
// main-zone combination). On disk "save/dztj<type>.dz" and "save/fstj<type>.fs", and the user's
// copies: 20 records of 8 bytes, little-endian, nothing else.
#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>

struct tzntj_plan {
    int32_t lucky_number = 8;
    int32_t plan_param = 1;
    bool operator==(const tzntj_plan&) const = default;
};

constexpr int recommendation_plan_count = 20;
constexpr std::size_t recommendation_plan_file_bytes = 8 * recommendation_plan_count;
// The lucky number's range; a stored value outside it is clamped when read.
constexpr int32_t lucky_number_min = 0;
constexpr int32_t lucky_number_max = 100;

using recommendation_plans = std::array<tzntj_plan, recommendation_plan_count>;

struct recommendation_plan_set {
    recommendation_plans single{};
    recommendation_plans compound{};
};

std::string encode_recommendation_plans(const recommendation_plans& plans);
// The 20 plans of a file's bytes (bytes after the 160th are ignored), lucky numbers clamped to
// 0..100; nothing when fewer than 160 bytes are there.
std::optional<recommendation_plans> decode_recommendation_plans(std::string_view bytes);

// Lucky number 8 and a parameter drawn uniformly from 1..combinations, each plan its own.
recommendation_plans default_recommendation_plans(int32_t combinations, std::mt19937_64& random);

// The per-type files of the current type.
std::string single_plan_file();
std::string compound_plan_file();

// Creates a missing per-type file with the defaults, then reads both files into the set. A file
// that cannot be read whole is reported and leaves its half of the set as it was.
void load_recommendation_plans(recommendation_plan_set& set, int32_t combinations, std::mt19937_64& random);
// Writes both per-type files (atomically, each a complete file).
void save_recommendation_plans(const recommendation_plan_set& set);

// A user copy: false (with the message) when the file cannot be read whole; the plans stay.
bool load_plan_copy(const std::string& file, recommendation_plans& plans);
void save_plan_copy(const std::string& file, const recommendation_plans& plans);

// The message of a plan or condition file that is too short or of the wrong length.
std::string damaged_plan_file_text(const std::string& file);

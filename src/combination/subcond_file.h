#pragma once
// The condition files of the two second-zone pages: ".lzh" (blue-number page) and ".fzh"
// (second-zone page), sequences of 8,643-byte records with no header, integers and doubles little-
// endian, texts GBK; bytes a record does not use are zeros. And the pair file of the second-zone
// page, one pair a line.
//
// Reading checks the whole file before anything is applied: a file of the wrong size, counts past
// its records or beyond the lists, or values that no page could have written are refused with
// io_error naming the file, and the page stays as it was.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <span>
#include <string_view>
#include <vector>

#include "combination/blue_filter.h"
#include "combination/extra_zone_data.h"
#include "combination/second_zone_filter.h"
#include "store/condition_records.h"

constexpr std::size_t subcond_record_size = 8643;
constexpr int lzh_fixed_records = 14;  // records before the custom indicators
constexpr int fzh_fixed_records = 8;
constexpr std::size_t formula_chunk_bytes = 200;

// The decoded fields of one record; a field its kind does not use is 0.
struct subcond_record {
    std::string chunk;    // formula chunk, GBK bytes
    std::string caption;  // GBK bytes
    uint8_t more = 0;     // 1: the formula goes on in the next record
    int32_t custom_count = 0;
    int32_t on = 0;
    int32_t choice_or_from = 0;
    int32_t to = 0;
    bool numbers_record = false;        // the number array at 419 instead of the two fields
    std::array<int32_t, 50> numbers{};  // numbers[i] for i = 1..49
    std::array<int32_t, value_list::max_values> values{};
    int32_t value_count = 0;
    double low = 0, high = 0;
    int32_t tolerance = 0;
};

std::array<uint8_t, subcond_record_size> encode_subcond_record(const subcond_record& r);
subcond_record decode_subcond_record(const uint8_t* bytes);

// What a condition file restores on a page.
struct blue_file_content {
    blue_page_state page;  // from a reset page: only what the file ticks is set
    std::array<bool, 5> set_loaded{};
    std::array<value_list, 5> sets;  // of the ticked value-set conditions
    std::vector<tselfzbnode> customs;
};
struct sub_file_content {
    sub_page_state page;
    number_flags optional{};
    number_flags fixed{};
    std::array<bool, 5> set_loaded{};
    std::array<value_list, 5> sets;
    std::vector<tselfzbnode> customs;
};

// The file's bytes. Mean bounds are read as decimals and total-tolerance bounds as integers first:
// conversion_error before anything is written.
std::string lzh_bytes(const blue_page_state& page, const textra_value_sets& sets, const tselfzb& customs);
std::string fzh_bytes(const sub_page_state& page, const number_flags& optional, const number_flags& fixed,
                      const textra_value_sets& sets, const tselfzb& customs, int extra_min, int extra_max);

// reset: the page as its reset leaves it, which the file's ticked conditions then change. The
// number flags are those of the file for extra_min..extra_max.
blue_file_content read_lzh(std::string_view bytes, const blue_page_state& reset, int extra_max,
                           const std::string& path);
sub_file_content read_fzh(std::string_view bytes, const sub_page_state& reset, int extra_min, int extra_max,
                          const std::string& path);

// The pair file: "03 11 " CR LF a pair.
std::string pair_file_text(std::span<const textra_result> pairs, int m);
// The pairs of a pair file: the first two integers of each line (reading over line ends when a line
// holds fewer), the rest of the line skipped. conversion_error for a token that is not a number or
// a number beyond a byte; at most extra_result_capacity pairs (truncated tells).
struct pair_file_content {
    std::vector<textra_result> pairs;
    bool truncated = false;
};
pair_file_content read_pair_file_text(std::string_view text);

// Whitespace-separated integers read one after the other across line ends, with whole-line skips.
class integer_reader {
public:
    explicit integer_reader(std::string_view text) : text_(text) {}
    // Only blanks and line ends left.
    bool at_end();
    // The next integer, over blanks and line ends; conversion_error for anything else.
    int32_t next();
    // Past the end of the current line.
    void skip_line();

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

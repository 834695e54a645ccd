#pragma once
// Number lists typed as text, small sorts, the orderings of a combination and the ordering of
// values by how often they occur.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "store/tseqlist.h"

// The numbers written in the text, ascending, into list (emptied first). Any character that is not
// "0".."9" separates numbers; a "-" between two numbers stands for every integer between them too
// ("1-5 8 10-12" gives 1 2 3 4 5 8 10 11 12). A number written twice is listed twice; a number that
// a range adds is listed once, and not again when it is also written. Ranges are filled between the
// two numbers around their "-", whichever is larger and wherever they stand in the text, so the
// text need not be in ascending order. More than 2001 numbers, ranges or list items raise
// range_error; a number above 2147483647 raises conversion_error.
void parse_number_list(std::string_view text, tseqlist& list);

// Sorts elements 1..n of the array ascending (nothing for n < 2); range_error when n is beyond its
// last element.
void sort_numbers_1n(std::span<int32_t> numbers, uint8_t n);
// Sorts elements 0..n-1 ascending (nothing for n < 2); range_error when n exceeds its size.
void sort_ints(std::span<int32_t> numbers, int32_t n);

// The orderings written by list_permutations: row r holds one ordering in bytes 1..work_main_count
// (byte 0 unused). The caller sizes perm_rows (n! rows for n numbers) and empties it afterwards.
using tperm_row = std::array<uint8_t, 8>;
std::vector<tperm_row>& perm_rows();
int32_t& perm_count();

// perm_count() := 0, then every ordering of elements 1..work_main_count of numbers is written to
// perm_rows (rows 0, 1, ...) and their number returned. For 1 2 3 the rows come as 123, 132, 213,
// 231, 321, 312; repeated numbers give repeated orderings. range_error when work_main_count is
// above 7, when numbers has no element work_main_count, when a number does not fit a byte, or when
// perm_rows() is too short.
int32_t list_permutations(std::span<const int32_t> numbers);
// The recursive step at depth k (from 1) over elements 1..n of work: at k = n the ordering is
// written; otherwise, for i = k..n, elements k and i are swapped, the step recurses with k + 1 and
// they are swapped back.
void permute_rec(std::array<int32_t, 8>& work, int32_t k, int32_t n);

// Keeps each distinct value of elements 1..count once, ordered by how often it occurred: ascending
// counts for order 1, descending for order 2; equal counts keep ascending value order. count
// becomes the number of distinct values. range_error for a value outside 0..999, an order other
// than 1 or 2, or a count beyond the array.
void order_values_by_count(std::span<int32_t> values, int32_t& count, uint8_t order);

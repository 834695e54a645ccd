#pragma once
// The number-matrix functions of the condition-formula language. The possible numbers are laid out
// in a matrix of rows x cols cells, cell (r, c) holding layout entry r * cols + c, and the main
// numbers of the current draw mark the rows and columns they fall in:
//
//   e_hns_khkn(mode,cols,rows)                        empty rows (mode 0), empty columns (1, and any
//   e_hns_khkn_dynamic(mode,cols,rows,tail,by_frequency,descending,n)    other mode), both (2)
//   e_hns_khkn_extend(mode,cols,rows,tail,w0,w1,...)
//   e_hns_zhxt(...), e_hns_zhxt_dynamic(...), e_hns_zhxt_extend(...)      the hit rows (mode 0 and
//                                                     any other mode), hit columns (1), rows then
//                                                     columns (2) as bits, the first row lowest
//
// Layouts: the plain variants hold main_min + index; the dynamic ones the number order of
// rank_by_frequency (by_frequency != 0, over n draws) or rank_by_omission; the extended ones their
// arguments w(index). With tail != 0 the cells and the draw are compared by tails (n mod 10).
//
// Errors: range_error for a cell outside its layout (0..99, or the arguments given) and for a
// number outside 0..99; overflow_error for a bit pattern that needs more than 31 bits.

// Registers the six functions in the formula function table.
void register_matrix_functions();

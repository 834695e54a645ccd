#pragma once
// The float formula engine of the search plans: compiles texts such as "roundto(z_hz/6,-2)" or
// "abs(z_hz-ref(z_hz,1))>10" into trees of tbtreenode_float that evaluate to doubles. The grammar,
// the operator table (operator_priorities(), filled at start-up) and the identifiers are those of the
// condition-formula compiler; the differences: numbers may have a fraction, "/" divides exactly,
// the only functions are abs, ref and roundto, and "!" does not compile.
//
// A text that does not compile gives a nil cell, silently; the caller words its own message. Two
// errors leave the compile: conversion_error for a number-like text that is no number ("1.2.3",
// "10-3"), range_error for a call with more than 2005 arguments. No node outlives either.
//
// Identifiers are checked on the current row of active_work_set(), as in the integer compiler.
#include <string_view>

#include "formula/tbtreenode_float.h"

// Deeper nesting (operands, arguments, operator chains) does not compile. The bound keeps the
// compile, the evaluation and the freeing of any tree within a worker thread's 1 MiB stack.
constexpr int float_formula_max_nesting = 256;

tnode_cell_float compile_float_formula(std::string_view text);

// The number a number-like text stands for ("." as the decimal point, an optional leading "-");
// conversion_error when it is none or lies beyond the double range.
double float_formula_number(std::string_view text);

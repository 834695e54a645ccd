#pragma once
// Compiling a formula text whose callers only want to know whether there is a tree.
#include <string>

#include "formula/tnode_cell.h"

// The text compiled by formula_compiler, or nil. A compile that raises (a number-like text that is
// no integer, too many arguments, an identifier check that failed) counts as not compiling; a
// state_error (no evaluation context ready) is not the text's fault and is raised all the same.
tnode_cell compile_or_nil(const std::string& text);
// The same, but a state_error counts as not compiling too: for the trend's charts, which draw
// nothing for a formula that cannot be compiled now, whatever the reason.
tnode_cell compile_or_nil_on_any_error(const std::string& text);

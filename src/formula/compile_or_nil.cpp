/*
 * Hands the text to the shared formula_compiler and turns its orvanta_error into an empty cell.
 */
#include "formula/compile_or_nil.h"

#include "formula/tmycompiler.h"
#include "platform/errors.h"

tnode_cell compile_or_nil(const std::string& text) {
    try {
        return formula_compiler.compile(text);
    } catch (const state_error&) {
        // Must precede the orvanta_error handler, which would also catch state_error.
        throw;
    } catch (const orvanta_error&) {
        return tnode_cell{};
    }
}

tnode_cell compile_or_nil_on_any_error(const std::string& text) {
    try {
        return formula_compiler.compile(text);
    } catch (const orvanta_error&) {
        return tnode_cell{};
    }
}

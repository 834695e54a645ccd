#pragma once
// What the combination-function tests share: the functions registered (with the list functions
// such as `in` that conditions over combinations call), formulas compiled and evaluated on the current draw of
// work_set, and the outcome of an evaluation as text so that values and error kinds fit one table.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "store/draw_tables.h"
#include "formula/function_registry.h"
#include "formula/functions_aggregate.h"
#include "formula/functions_combine.h"
#include "formula/evaluation_context.h"
#include "formula/tmycompiler.h"
#include "platform/errors.h"
#include "support/store/work_set_fixture.h"

// The value as decimal text, or the kind of error the evaluation raised, or "nil".
inline std::string formula_outcome(const std::string& text) {
    const tnode_cell tree = formula_compiler.compile(text);
    if (!tree) return "nil";
    try {
        return std::to_string(tree->evaluate());
    } catch (const range_error&) {
        return "range";
    } catch (const overflow_error&) {
        return "overflow";
    } catch (const conversion_error&) {
        return "conversion";
    } catch (const division_error&) {
        return "division";
    } catch (const float_error&) {
        return "float";
    }
}

// The value on the current draw; fails the test when the text does not compile.
inline int32_t formula_value(const std::string& text) {
    const tnode_cell tree = formula_compiler.compile(text);
    if (!tree) {
        ADD_FAILURE() << "does not compile: " << text;
        return -1;
    }
    return tree->evaluate();
}

class combine_fixture : public work_set_fixture {
protected:
    void SetUp() override {
        work_set_fixture::SetUp();
        prepare_evaluation_context();
        register_combine_functions();
        // The combination functions call in() and the other list functions by name.
        register_aggregate_functions();
    }
};

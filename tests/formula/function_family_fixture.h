#pragma once
// A working set for the tests of the condition-formula functions: the function families and the
// operator table are set up, formulas are compiled and evaluated on a chosen row, and each
// evaluation is checked to leave the cursor on that row with the begin and end flags cleared.
#include <cstdint>
#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "store/draw_tables.h"
#include "formula/function_registry.h"
#include "formula/functions_aggregate.h"
#include "formula/functions_draw_filter.h"
#include "formula/evaluation_context.h"
#include "formula/tmycompiler.h"
#include "platform/errors.h"
#include "support/store/thread_runs.h"
#include "support/store/work_set_fixture.h"

constexpr int32_t int_min = std::numeric_limits<int32_t>::min();
constexpr int32_t int_max = std::numeric_limits<int32_t>::max();

// A worked case: the formula's value on a row of the working set.
struct worked_case {
    const char* formula;
    int32_t row;
    int32_t expected;
};

class function_family_fixture : public work_set_fixture {
protected:
    void SetUp() override {
        work_set_fixture::SetUp();
        prepare_evaluation_context();
        register_aggregate_functions();
        register_draw_filter_functions();
    }

    static tnode_cell compile(const std::string& text) { return formula_compiler.compile(text); }

    // The value on row r; the cursor must be back on r afterwards, with no flag set.
    static int32_t value_at(const std::string& text, int32_t r) {
        work_set.set_rec_no(r);
        const tnode_cell tree = compile(text);
        if (!tree) throw std::runtime_error("did not compile: " + text);
        const int32_t v = tree->evaluate();
        EXPECT_EQ(work_set.rec_no(), r) << text << " moved the cursor";
        EXPECT_FALSE(work_set.bof() || work_set.eof()) << text << " left a begin or end flag set";
        return v;
    }

    static void expect_cases(const std::vector<worked_case>& cases) {
        for (const worked_case& c : cases) {
            SCOPED_TRACE(std::string(c.formula) + " on row " + std::to_string(c.row));
            EXPECT_EQ(value_at(c.formula, c.row), c.expected);
        }
    }

    // Which of the engines' errors the formula raises on row r: "range", "overflow", "division",
    // "float", "conversion", or "none" when it gives a value.
    static std::string error_kind(const std::string& text, int32_t r) {
        try {
            value_at(text, r);
            return "none";
        } catch (const range_error&) {
            return "range";
        } catch (const overflow_error&) {
            return "overflow";
        } catch (const division_error&) {
            return "division";
        } catch (const float_error&) {
            return "float";
        } catch (const conversion_error&) {
            return "conversion";
        }
    }

    // The formula's values on every row of the working set.
    static std::vector<int32_t> values_over_history(const std::string& text) {
        std::vector<int32_t> values;
        const tnode_cell tree = compile(text);
        if (!tree) throw std::runtime_error("did not compile: " + text);
        for (int32_t r = 1; r <= work_set.record_count(); ++r) {
            work_set.set_rec_no(r);
            values.push_back(tree->evaluate());
        }
        return values;
    }

    // Evaluating each formula over the working set on one thread and on eight, each worker with its
    // own copy of the working set, gives the values of a plain evaluation on this thread.
    static void expect_threads_agree(const std::vector<std::string>& formulas) {
        for (const std::string& text : formulas) {
            const tnode_cell tree = compile(text);
            ASSERT_TRUE(tree) << text;
            const auto value_of = [&] { return static_cast<double>(tree->evaluate()); };
            const std::vector<int32_t> values = values_over_history(text);
            const std::vector<double> plain(values.begin(), values.end());
            EXPECT_EQ(values_on_threads(1, value_of), plain) << text;
            EXPECT_EQ(values_on_threads(8, value_of), plain) << text;
        }
    }

    // Every named function nested in its first argument as deep as the compiler allows, each level
    // filling its other arguments with 1, evaluates on the first row within a worker's stack (to a
    // value or an error; the first row keeps the walks short). The trees are built directly, as the
    // compiler would build them.
    static void expect_deep_nesting_fits_a_worker_stack(const std::vector<std::string>& names) {
        std::vector<tnode_cell> trees;
        for (const std::string& name : names) {
            const formula_function* f = find_formula_function(name);
            ASSERT_NE(f, nullptr) << name;
            tnode_cell tree = create_constant(1);
            for (int level = 0; level < tmycompiler::max_nesting; ++level) {
                std::vector<tnode_cell> args;
                args.push_back(std::move(tree));
                for (int32_t i = 1; i < std::max(f->min_args, 2); ++i) args.push_back(create_constant(1));
                tree = f->factory(std::move(args));
            }
            trees.push_back(std::move(tree));
        }
        work_set.set_rec_no(1);
        run_on_stack(worker_stack_bytes, [&] {
            for (const tnode_cell& tree : trees) {
                try {
                    tree->evaluate();
                } catch (const orvanta_error&) {
                }
            }
        });
    }

    // Calls every named function with literal arguments from a set of extreme values, in every
    // combination for its least argument count and with one more argument, on each given row:
    // every call compiles and gives a value or one of the engines' errors, and leaves the cursor on
    // the row when it gives a value.
    static void feed_extreme_arguments(const std::vector<std::string>& names, const std::vector<int32_t>& rows) {
        const std::vector<int32_t> extremes = {int_min, -1000, -1, 0, 1, 2, 10, 49, 2000000000, int_max};
        const std::vector<int32_t> few = {int_min, -1, 0, 1, int_max};
        for (const std::string& name : names) {
            const formula_function* f = find_formula_function(name);
            ASSERT_NE(f, nullptr) << name;
            for (int32_t extra = 0; extra <= 1; ++extra) {
                const int32_t arity = f->min_args + extra;
                const std::vector<int32_t>& values = arity <= 4 ? extremes : few;
                std::vector<std::size_t> pick(static_cast<std::size_t>(arity), 0);
                for (;;) {
                    std::string text = name + "(";
                    for (int32_t i = 0; i < arity; ++i)
                        text += (i ? "," : "") + std::to_string(values[pick[static_cast<std::size_t>(i)]]);
                    text += ")";
                    const tnode_cell tree = compile(text);
                    ASSERT_TRUE(tree) << text;
                    for (const int32_t r : rows) {
                        work_set.set_rec_no(r);
                        try {
                            tree->evaluate();
                            ASSERT_EQ(work_set.rec_no(), r) << text;
                        } catch (const orvanta_error&) {
                        }
                    }
                    std::size_t i = 0;
                    while (i < pick.size() && ++pick[i] == values.size()) pick[i++] = 0;
                    if (i == pick.size()) break;
                }
            }
        }
    }
};

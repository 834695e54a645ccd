#pragma once
// A working set for the class and shape function tests: the functions registered, the operator
// table filled, formulas compiled by the real compiler and evaluated on the current draw or on
// every draw (checking that each evaluation puts the cursor back).
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "store/draw_tables.h"
#include "formula/functions_classes.h"
#include "formula/evaluation_context.h"
#include "formula/tmycompiler.h"
#include "support/store/work_set_fixture.h"

class class_functions_test : public work_set_fixture {
protected:
    void SetUp() override {
        work_set_fixture::SetUp();
        prepare_evaluation_context();
        register_class_functions();
    }

    static tnode_cell compile(const std::string& text) {
        tnode_cell tree = formula_compiler.compile(text);
        if (!tree) throw std::runtime_error("did not compile: " + text);
        return tree;
    }
    // The value on the current draw; the cursor must stay.
    static int32_t value(const std::string& text) {
        const tnode_cell tree = compile(text);
        const int32_t row = work_set.rec_no();
        const int32_t v = evaluate_cell(tree);
        EXPECT_EQ(work_set.rec_no(), row) << text;
        return v;
    }
    // The value on row r.
    static int32_t value_at(int32_t r, const std::string& text) {
        work_set.set_rec_no(r);
        return value(text);
    }
    // The values on rows 1..count.
    static std::vector<int32_t> series(const std::string& text) {
        const tnode_cell tree = compile(text);
        std::vector<int32_t> out;
        for (int32_t r = 1; r <= work_set.record_count(); ++r) {
            work_set.set_rec_no(r);
            out.push_back(evaluate_cell(tree));
            EXPECT_EQ(work_set.rec_no(), r) << text;
        }
        return out;
    }
};

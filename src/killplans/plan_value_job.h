#pragma once
// The job behind every plan evaluation: the value of each formula on each row of a run, computed
// on all cores with the formulas shared out among the workers. Each worker compiles a formula once
// on its own copy of the table and evaluates the tree on every row; "[q]" formulas go to an
// interpreter of the worker's own. A formula that does not compile, fails or raises counts as 1 on
// its row; the failure the single-thread walk (rows in order, formulas in order within a row) would
// report last is named afterwards.
#include <cstdint>
#include <string>
#include <vector>

#include "killplans/plan_evaluation.h"
#include "store/t_s_dm.h"

struct plan_value_job {
    const t_s_dm* table = nullptr;  // the rows with the forecast row appended
    int32_t first_row = 1;          // the start issue's row
    int32_t rows = 0;               // walked rows plus the forecast row
    std::vector<std::string> formulas;
    std::string actual_code;  // evaluated on the walked rows into matrix.actual; empty for none
    int threads = 1;
};

struct plan_value_job_result {
    plan_value_matrix matrix;
    bool cancelled = false;
    int32_t error_formula = -1;  // 1-based, -1 for none
    std::string error_text;      // the interpreter's message of the last failing "[q]" formula
};

plan_value_job_result run_plan_value_job(const plan_value_job& job, job_control* control);

// Whether the text compiles on the current row of the table (a raising compile does not).
bool plan_code_compiles(t_s_dm& table, const std::string& code);

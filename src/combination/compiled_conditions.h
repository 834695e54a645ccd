#pragma once
// The main-zone conditions of one run, compiled once and then tested on any number of candidates,
// on one thread or several (each with its own candidate_context). Conditions are numbered in the
// canonical order: the ticked 常用指标 rows, the custom indicators, the number groups, the tail
// groups, the ticked advanced rows; n = 1 is the first regular row and the numbering runs through
// the lists without gaps.
//
// The set owns its compiled formulas and frees them when it goes, so no tree outlives the run.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "combination/accepted_values.h"
#include "combination/candidate_context.h"
#include "combination/group_test.h"
#include "store/condition_records.h"
#include "formula/tbtreenode.h"

// A ticked row of the advanced panel as the compile reads it.
struct advanced_source {
    int32_t row = 0;  // 0-based panel row
    std::string part_name;
    std::string formula;
    std::string caption;  // the row's edit box
    uint8_t tolerance = 0;
};

class compiled_conditions {
public:
    enum class kind : uint8_t { regular, custom, number_group, tail_group, advanced, none };

    struct sizes {
        int32_t regular = 0, custom = 0, groups = 0, tails = 0, advanced = 0;
        int32_t total() const { return regular + custom + groups + tails + advanced; }
    };

    struct indicator_condition {
        tnode_cell tree;
        accepted_values values;
        uint8_t tolerance = 0;
    };
    struct advanced_condition {
        tnode_cell tree;
        uint8_t tolerance = 0;
    };

    const sizes& counts() const { return sizes_; }
    // What condition n is, and its index (0-based) within its kind; kind::none beyond the last.
    kind kind_of(int32_t n, int32_t& index) const;

    // Indicator conditions: the regular rows, then the custom indicators.
    const indicator_condition& indicator(int32_t i) const { return indicators_[static_cast<std::size_t>(i)]; }
    // Group conditions: the number groups, then the tail groups.
    const group_test& group(int32_t i) const { return groups_[static_cast<std::size_t>(i)]; }
    const advanced_condition& advanced(int32_t i) const { return advanced_[static_cast<std::size_t>(i)]; }

private:
    friend struct condition_compiler;
    sizes sizes_;
    std::vector<indicator_condition> indicators_;
    std::vector<group_test> groups_;
    std::vector<advanced_condition> advanced_;
};

struct compile_result {
    std::unique_ptr<compiled_conditions> set;  // null when a formula did not compile
    std::string error;                         // then the message naming that condition
};

// Compiles every formula of the lists with the placeholder draw of `at` as the current row (holding
// the newest draw's numbers for the compile's checks), stopping at the first formula that does not
// compile (an empty formula included):
//   regular entry i: "选中的第" + i + "条指标你无权限使用，或者指标有误,请修正好"
//   custom entry i: "第" + i + "条自定义指标有误,请修正好"
//   advanced row r: "第" + (r + 1) + "个高级条件<" + part name + ">条件设置有误或者条件为空,请修正好再过滤！"
compile_result compile_conditions(const tselfzb& regular, const tselfzb& custom, const tnumber_group_list& groups,
                                  const ttail_group_list& tails, std::span<const advanced_source> advanced,
                                  candidate_context& at);

// Whether the formula compiles with the placeholder of `at` as the current row (after the caller
// put a candidate there); raises only when the engines are not ready.
bool formula_compiles(const std::string& text, candidate_context& at);
// The tree of a formula compiled on the context's placeholder; nil when it does not compile or
// its compile raises (state_error, engines not ready, is raised).
tnode_cell compile_candidate_formula(const std::string& text, candidate_context& at);

// Compiles one list of indicator conditions alone (the second-zone lists), with the custom
// indicators' message; an empty list gives an empty set at once.
compile_result compile_indicator_list(const tselfzb& list, candidate_context& at);

// -1 when the candidate put on the context satisfies condition n, 0 when condition n refuses it;
// -1 as well for n beyond the last condition. Tolerance flags play no part: one condition alone is
// judged.
int32_t evalzh(const compiled_conditions& set, int32_t n, candidate_context& at);

// Whether the candidate put on the context satisfies condition n (evalzh as a flag).
inline bool condition_accepts(const compiled_conditions& set, int32_t n, candidate_context& at) {
    return evalzh(set, n, at) != 0;
}

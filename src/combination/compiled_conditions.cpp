/*
 * Turns the condition lists of a run into one set of formula trees and group tests, then judges a
 * candidate against a condition picked by its running number. The formulas are compiled against
 * the context's placeholder row, so the trees are built for the same kind of context that later
 * holds the candidates. Compilation stops at the first refused formula and hands back only its
 * message. Afterwards a running number is mapped to a kind and an index within that kind, and the
 * index selects the stored tree or test.
 */
#include "combination/compiled_conditions.h"

#include <exception>
#include <utility>

#include "store/draw_tables.h"
#include "formula/tbtreenode.h"
#include "formula/tmycompiler.h"
#include "platform/errors.h"

// A formula that does not compile, or whose compile raises (a number too large for 32 bits, too
// many arguments), gives no tree: the caller names the condition. Engines that are not ready are
// no fault of the formula and are raised.
tnode_cell compile_candidate_formula(const std::string& text, candidate_context& at) {
    if (text.empty()) return {};
    try {
        // The context's own draws must be the work set in use, with the placeholder as the current
        // row, before the compiler sees the text.
        const scoped_work_set use(at.draws());
        at.draws().set_rec_no(at.placeholder_row());
        return formula_compiler.compile(text);
    } catch (const state_error&) {
        // This handler stands before the general one so that engines that are not ready are not
        // mistaken for a bad formula.
        throw;
    } catch (const std::exception&) {
        return {};
    }
}

bool formula_compiles(const std::string& text, candidate_context& at) {
    return !compile_candidate_formula(text, at).is_nil();
}

// Fills the private lists of compiled_conditions as its friend; everyone else sees a finished set
// through const access.
struct condition_compiler {
    static bool add_indicators(compiled_conditions& set, const tselfzb& list, candidate_context& at, const char* before,
                               const char* after, std::string& error) {
        for (int32_t i = 1; i <= list.count; ++i) {
            const tselfzbnode& e = list[i];
            tnode_cell tree = compile_candidate_formula(e.formula, at);
            if (!tree) {
                // The number in the message is the 1-based place within this list, not the running
                // condition number.
                error = before + std::to_string(i) + after;
                return false;
            }
            // Regular and custom rows are appended to the same vector, so the order of the two
            // calls in compile fixes where the custom ones begin.
            set.indicators_.push_back({std::move(tree), accepted_values(e.values), e.tolerance});
        }
        return true;
    }

    static compile_result compile(const tselfzb& regular, const tselfzb& custom, const tnumber_group_list& groups,
                                  const ttail_group_list& tails, std::span<const advanced_source> advanced,
                                  candidate_context& at) {
        compile_result result;
        at.put_newest_draw();
        // The set stays local until everything has compiled. An early return destroys it with the
        // trees built so far and leaves result.set null.
        auto set = std::make_unique<compiled_conditions>();
        set->indicators_.reserve(static_cast<std::size_t>(regular.count + custom.count));
        if (!add_indicators(*set, regular, at, "选中的第", "条指标你无权限使用，或者指标有误,请修正好", result.error))
            return result;
        if (!add_indicators(*set, custom, at, "第", "条自定义指标有误,请修正好", result.error)) return result;
        for (const advanced_source& a : advanced) {
            tnode_cell tree = compile_candidate_formula(a.formula, at);
            if (!tree) {
                // The message names the panel row, not the place among the ticked rows: with rows
                // 0 and 4 ticked, a failure of the second reads 5.
                result.error = "第" + std::to_string(a.row + 1) + "个高级条件<" + a.part_name +
                               ">条件设置有误或者条件为空,请修正好再过滤！";
                return result;
            }
            set->advanced_.push_back({std::move(tree), a.tolerance});
        }
        set->groups_.reserve(static_cast<std::size_t>(groups.count + tails.count));
        // Number groups go in before tail groups; evalzh adds the number-group count to reach a
        // tail group, so the two loops must keep this order.
        for (int32_t i = 1; i <= groups.count; ++i) set->groups_.emplace_back(groups[i], group_kind::number_group);
        for (int32_t i = 1; i <= tails.count; ++i) set->groups_.emplace_back(tails[i], group_kind::tail_group);
        set->sizes_ = {regular.count, custom.count, groups.count, tails.count,
                       static_cast<int32_t>(set->advanced_.size())};
        result.set = std::move(set);
        return result;
    }
};

compiled_conditions::kind compiled_conditions::kind_of(int32_t n, int32_t& index) const {
    const std::pair<int32_t, kind> lists[] = {{sizes_.regular, kind::regular},
                                              {sizes_.custom, kind::custom},
                                              {sizes_.groups, kind::number_group},
                                              {sizes_.tails, kind::tail_group},
                                              {sizes_.advanced, kind::advanced}};
    index = 0;
    if (n < 1) return kind::none;
    int32_t i = n - 1;
    // Each list that does not hold the number takes its size off the rest. With sizes 2, 1, 0, 3,
    // 1 and n = 4, i goes 3, 1, 0, passes the empty group list unchanged and ends as tail group 0.
    for (const auto& [size, k] : lists) {
        if (i < size) {
            index = i;
            return k;
        }
        i -= size;
    }
    return kind::none;
}

compile_result compile_conditions(const tselfzb& regular, const tselfzb& custom, const tnumber_group_list& groups,
                                  const ttail_group_list& tails, std::span<const advanced_source> advanced,
                                  candidate_context& at) {
    return condition_compiler::compile(regular, custom, groups, tails, advanced, at);
}

compile_result compile_indicator_list(const tselfzb& list, candidate_context& at) {
    // Empty lists for the kinds not wanted here; the given list goes in as custom so that its
    // errors carry the custom wording.
    static const tselfzb none;
    static const tnumber_group_list no_groups;
    static const ttail_group_list no_tails;
    return condition_compiler::compile(none, list, no_groups, no_tails, {}, at);
}

int32_t evalzh(const compiled_conditions& set, int32_t n, candidate_context& at) {
    int32_t i = 0;
    switch (set.kind_of(n, i)) {
    // Custom index 0 behind two regular rows is entry 2 of the shared indicator vector; after the
    // shift both kinds are tested alike.
    case compiled_conditions::kind::custom: i += set.counts().regular; [[fallthrough]];
    case compiled_conditions::kind::regular: {
        const compiled_conditions::indicator_condition& c = set.indicator(i);
        return c.values.accepts(at.value_of(c.tree)) ? -1 : 0;
    }
    case compiled_conditions::kind::tail_group: i += set.counts().groups; [[fallthrough]];
    case compiled_conditions::kind::number_group: return set.group(i).accepts(at.candidate()) ? -1 : 0;
    // An advanced formula has no value list: a result other than 0 accepts the candidate.
    case compiled_conditions::kind::advanced: return at.value_of(set.advanced(i).tree) != 0 ? -1 : 0;
    case compiled_conditions::kind::none: break;
    }
    return -1;
}

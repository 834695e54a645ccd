// The store's globals that a test must leave as it found them: the draw tables, the current type
// and its counts, the type table, the settings record's type-level fields, the registries of stores
// and steps, the tables the formula functions read (property tables, fbd_, indicator sets,
// cold/hot rules and lists), the condition lists and the bet list,
// the formula hook, the chart records and the data version.
#include <algorithm>
#include <functional>
#include <string>
#include <typeinfo>

#include "store/combo_list.h"
#include "store/condition_records.h"
#include "store/draw_tables.h"
#include "store/indicators/formula_value_hook.h"
#include "store/paint/grid_admin.h"
#include "store/procinfo.h"
#include "store/indicator_sets.h"
#include "store/indicators/cold_hot.h"
#include "store/indicators/fbd_globals.h"
#include "store/lottery_types.h"
#include "store/property_tables.h"
#include "store/settings.h"
#include "store/store_registry.h"
#include "support/checks/global_state_check.h"

namespace {

std::string table_fingerprint(const t_s_dm& t) {
    std::string f = std::to_string(t.record_count()) + " rows " + t.file_name();
    // Rows count from 1 and are hashed as one block from row(1), which is asked for only when the
    // table has a row. An empty table is told by its count and file name alone.
    if (t.record_count() > 0)
        f += " " + bytes_fingerprint(&t.row(1), static_cast<std::size_t>(t.record_count()) * sizeof(tdm_record));
    return f;
}

// What is registered under a name, told apart by the type of its function (each lambda has its own).
std::string callable(const std::function<void()>& f) { return f.target_type().name(); }
// The keys are joined in a fixed order, so two keys that swap their values change the text too.
std::string keys(const sequence_keys& k) {
    std::string f;
    for (int v : {k.start, k.close, k.shape_save, k.shape_load, k.profile_save, k.profile_load})
        f += "," + std::to_string(v);
    return f;
}
// A hook left empty has the target type void, so setting or clearing one hook shows even when the
// name and the keys stay the same.
std::string callable(const store_row& r) {
    return callable(r.hooks.load) + callable(r.hooks.save) + callable(r.hooks.release) + keys(r.keys);
}
std::string callable(const step_row& r) { return callable(r.work) + keys(r.keys); }

// Works for both registries, as it needs only names() and a find() whose result can be
// dereferenced. Each listed name must therefore be found. The names go in as names() orders them,
// so an entry added, removed or moved changes the text.
template <class Registry>
std::string registry_fingerprint(const Registry& r) {
    std::string f;
    for (const std::string& name : r.names()) f += name + ":" + callable(*r.find(name)) + " ";
    return f;
}

// Covers the current type in both its forms: the numbers in use now and the whole table they can
// be chosen from. A test that edits a table entry is caught even if it puts the current type back.
std::string type_fingerprint() {
    std::string f = std::to_string(cur_lottery_type) + " " + std::to_string(startup_lottery_type());
    // A braced list in a range-for needs one element type, so the flag is turned into 1 or 0 to
    // stand among the ints.
    for (int v : {type_main_count, type_extra_count, main_min, main_max, type_extra_min, type_extra_max,
                  work_main_count, work_extra_count, has_extra_balls ? 1 : 0})
        f += " " + std::to_string(v);
    for (const tcpstyle& t : lottery_types) {
        f += "|" + t.name + t.main_label + t.extra_label;
        for (int v : {t.main_count, t.main_min, t.main_max, t.extra_count, t.extra_min, t.extra_max, t.has_extra,
                      t.lotto_style})
            f += " " + std::to_string(v);
    }
    return f;
}

std::string settings_fingerprint() {
    const tcpdatainfo& c = cpdatainfo;
    std::string f = std::to_string(c.b_cur_cpindex);
    // The int{...} conversions give the list one element type; the braces also refuse a conversion
    // that could lose part of the value.
    for (int v : {int{c.b_allow}, c.i_interval, int{c.b_auto_gxsjq}, int{c.b_alarm_active}, c.i_alarm_delay})
        f += " " + std::to_string(v);
    // Each type's part opens with a bar, so the same number under another type gives another text.
    for (const tcpdatainfotype& t : c.types) {
        f += "|" + t.str_playway_name + " " + t.str_playway_site;
        for (int v : {t.b_jgcl_style, t.i_jgcl_qs, t.i_jgcl_offset, t.b_jgcl_qwh, int{t.b_permstyle}})
            f += " " + std::to_string(v);
    }
    return f;
}

// The property tables and the indicator sets enter by their counts only, while the flags enter by
// a hash of their content. A change inside a property table that keeps its size leaves this text
// as it was.
std::string formula_tables_fingerprint() {
    std::string f = std::to_string(property_wh.size()) + " " + std::to_string(property_sx.size());
    f += " fbd " + std::to_string(fbd_cur_value) + " " + std::to_string(fbd_sel_active) + " " +
         std::to_string(fbd_sel_from) + " " + std::to_string(fbd_sel_to) + " " +
         bytes_fingerprint(fbd_sel_flags.data(), fbd_sel_flags.size());
    f += " sets " + std::to_string(indicator_sets.system_count) + " " + std::to_string(indicator_sets.own_count);
    // The rules are reached through pointers, so the loop reads the globals themselves and makes
    // no copies. A window of 10 with limits 2 and 5 adds " 10/2/5".
    for (const tlwr_rule* r : {&lwr_main_set, &lwr_extra_set, &lwr_tail_set, &lwr_zbtail_set})
        f += " " + std::to_string(r->window) + "/" + std::to_string(r->cold_limit) + "/" + std::to_string(r->hot_limit);
    return f;
}

// Describes each condition by its caption, formula, tolerance and number of values; the values
// themselves are not compared.
std::string list_fingerprint(const tselfzb& l) {
    std::string f = std::to_string(l.count);
    // Entries count from 1, and count can be larger than the number of entries made, so the loop
    // stops at the smaller. With count 5 and 3 entries made it reads entries 1 to 3, while the
    // text still starts with 5.
    for (int32_t i = 1; i <= l.count && i <= l.entries_made(); ++i) {
        const tselfzbnode& e = l[i];
        f += "|" + e.caption + "/" + e.formula + "/" + std::to_string(e.tolerance) + "/" +
             std::to_string(e.values.size());
    }
    return f;
}

// A template, so that group lists of different types can share it; the list must offer count,
// entries_made() and an index from 1 that yields a tgroup_cond.
template <class Groups>
std::string groups_fingerprint(const Groups& l) {
    std::string f = std::to_string(l.count);
    for (int32_t i = 1; i <= l.count && i <= l.entries_made(); ++i) {
        const tgroup_cond& g = l[i];
        // The chosen numbers are hashed as bytes to keep the text short, whereas hit_counts enters
        // by its length only.
        f += "|" + bytes_fingerprint(g.numbers.data(), g.numbers.size()) + "/" + std::to_string(g.number_count) + "/" +
             std::to_string(g.tolerance) + "/" + std::to_string(g.hit_counts.size());
    }
    return f;
}

// Puts all condition lists into one text, so a failure names the condition lists as a whole and
// the differing part of the two texts tells which one changed. The temporary group list and the
// candidate are held to the same rule as the lasting lists.
std::string conditions_fingerprint() {
    std::string f;
    for (const tselfzb* l : {&custom_indicator_conds, &regular_indicator_conds, &blue_indicator_conds,
                             &extra_indicator_conds, &cond_group_members})
        f += list_fingerprint(*l) + " ";
    f += groups_fingerprint(number_group_conds) + " " + groups_fingerprint(tail_group_conds) + " " +
         groups_fingerprint(number_group_conds_tmp);
    return f + " " + bytes_fingerprint(combo_candidate.data(), combo_candidate.size());
}

// The rows in use, 1..count (rows beyond it are storage the list keeps).
std::string rows_fingerprint(const tcombo_list& l, int32_t count) {
    // The count is kept apart from the storage, so it is limited before memory is read. A count of
    // 10 with 4 rows hashes 4 rows, and a negative count hashes none; the text still shows the
    // count as it was.
    const int32_t n = std::clamp(count, 0, l.rows());
    return std::to_string(count) + " " +
           (n > 0 ? bytes_fingerprint(l.data(), static_cast<std::size_t>(n) * sizeof(tcombo_row)) : std::string());
}

std::string bets_fingerprint() { return rows_fingerprint(combo_list, combo_count); }

// Positions run from 1 to count(), and the order matters: a list of 5 and 9 gives "2,5,9", the
// reverse "2,9,5".
std::string seq_fingerprint(const tseqlist& l) {
    std::string f = std::to_string(l.count());
    for (int32_t i = 1; i <= l.count(); ++i) f += "," + std::to_string(l.get(i));
    return f;
}

// The lists follow each other in a fixed order, each led by its own length, so a number moved from
// the cold list to the warm one changes the text even though the total stays equal.
std::string classes_fingerprint() {
    std::string f = "lwr";
    for (const tseqlist* l :
         {&lwr_main_cold, &lwr_main_warm, &lwr_main_hot, &lwr_extra_cold, &lwr_extra_warm, &lwr_extra_hot})
        f += " " + seq_fingerprint(*l);
    return f;
}

// The interpreter that preparing the evaluation context installs once, or a stand-in a test put there
// and left. (Whether the context is ready is no test's to keep: a fixture that changes the type marks
// it stale, to be prepared again on use.)
std::string formula_hook_fingerprint() {
    static formula_value_fn first_installed = nullptr;
    // The first hook that is not null is remembered for the rest of the run. If a test starts with
    // none and leaves X, both texts are equal; if a later test leaves Y, its text becomes the
    // other one.
    if (first_installed == nullptr) first_installed = formula_value_hook;
    return formula_value_hook == nullptr || formula_value_hook == first_installed ? "none or the interpreter"
                                                                                  : "another formula_value_hook";
}

std::string charts_fingerprint() {
    std::string f =
        std::to_string(grid_admin.tgridsetting.item_count) + " " + std::to_string(grid_admin.tgrid_class.count);
    // These names count from 0. The loop ends at index 50 even if count is larger, and the count
    // in front still shows the difference.
    for (int32_t i = 0; i < grid_admin.tgrid_class.count && i < 51; ++i)
        f += "|" + grid_admin.tgrid_class.names[static_cast<std::size_t>(i)];
    return f + " version " + std::to_string(data_version);
}

// check_global returns true, so the chain of && goes on to the last registration. The functions
// are only stored here and read their globals when a test starts or ends, so the order in which
// the globals are constructed does not matter.
[[maybe_unused]] const bool checked =
    check_global("base_set", [] { return table_fingerprint(base_set); }) &&
    check_global("work_set", [] { return table_fingerprint(work_set); }) &&
    check_global("interval_work_set", [] { return table_fingerprint(interval_work_set); }) &&
    check_global("work_backup_set", [] { return table_fingerprint(work_backup_set); }) &&
    check_global("transform_map_set", [] { return table_fingerprint(transform_map_set); }) &&
    check_global("transform_work_set", [] { return table_fingerprint(transform_work_set); }) &&
    check_global("the current type", type_fingerprint) && check_global("cpdatainfo", settings_fingerprint) &&
    check_global("the registered stores and steps",
                 [] { return registry_fingerprint(registered_stores()) + registry_fingerprint(registered_steps()); }) &&
    check_global("the formula functions' tables", formula_tables_fingerprint) &&
    check_global("the condition lists", conditions_fingerprint) && check_global("the bet list", bets_fingerprint) &&
    check_global("the cold/hot lists", classes_fingerprint) &&
    check_global("formula_value_hook", formula_hook_fingerprint) &&
    check_global("the chart records and data version", charts_fingerprint);

}  // namespace

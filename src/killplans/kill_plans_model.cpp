/*
 * Holds what each tab of the kill-number page shows and keeps it in step with the plan tables and
 * their files. Loaders fill a table, then reset the selector and formula text from it. Edits go
 * the other way: they change a copy of the table, and commit writes the file before the copy
 * replaces the table, so a failed write loses nothing already held. The lottery type noted at load
 * time, not the current one, decides which type's files later saves use. The control-file choices
 * are copied in and out separately.
 */
#include "killplans/kill_plans_model.h"

#include <algorithm>

#include "formula/codes/digit_codes.h"
#include "killplans/control_file.h"
#include "killplans/random_plan_formula.h"
#include "platform/errors.h"
#include "platform/messages.h"
#include "shell/text_numbers.h"
#include "store/lottery_types.h"

namespace {

// Matches by the tab's name, not its position, since the control array has its own order; nullptr
// when no entry has that name.
tdsh_tab_controls* controls_of(plan_kind kind) {
    for (tdsh_tab_controls& t : tdsh_controls())
        if (kind_name(kind) == t.tab) return &t;
    return nullptr;
}

}  // namespace

std::vector<std::string> number_items(int n) {
    std::vector<std::string> items;
    for (int i = 1; i <= n; ++i) items.push_back(std::to_string(i));
    return items;
}

std::array<tdsh_tab_look, plan_kind_count> tdsh_tab_looks(const tcpstyle& type, int extra_count) {
    std::array<tdsh_tab_look, plan_kind_count> looks{};
    // Uses the index as the kind, so the enum values must run from 0 without gaps; look() and tab
    // states count on the same thing.
    for (std::size_t i = 0; i < looks.size(); ++i) looks[i].kind = static_cast<plan_kind>(i);
    const auto look = [&](plan_kind kind) -> tdsh_tab_look& { return looks[static_cast<std::size_t>(kind)]; };
    look(plan_kind::hmsh).caption = type.main_label + "杀号";
    look(plan_kind::lmsh).caption = type.extra_label + "杀号";
    look(plan_kind::hmtd).caption = type.main_label + "定胆";
    look(plan_kind::fqtd).caption = type.extra_label + "定胆";
    look(plan_kind::hmsw).caption = type.main_label + "杀尾";
    look(plan_kind::ddtj).caption = "大底推荐";
    look(plan_kind::xtjs).caption = "形态及常用指标荐杀";
    look(plan_kind::selfsh).caption = "自定义杀";
    const bool lotto = type.lotto_style == 1;
    // 杀尾 and 大底推荐 exclude each other: exactly one of them is visible, depending on the lottery
    // style.
    look(plan_kind::hmsw).visible = lotto;
    look(plan_kind::ddtj).visible = !lotto;
    // With one extra number the kill tab is visible but the 定胆 tab is not; it needs two.
    look(plan_kind::lmsh).visible = extra_count >= 1;
    look(plan_kind::fqtd).visible = extra_count >= 2;
    return looks;
}

kill_plans_model::kill_plans_model(kill_plan_tables& tables, std::mt19937_64* random)
    : tables_(tables), random_(random) {
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        plan_tab_state& t = tabs_[i];
        t.kind = static_cast<plan_kind>(i);
        t.formula_count = plan_traits(t.kind).count;
    }
}

// A caller that passes its own engine gets repeatable draws from a known seed; a null pointer
// selects the shared engine.
std::mt19937_64& kill_plans_model::random() const { return random_ ? *random_ : plan_random_engine(); }

void kill_plans_model::create() {
    // The list is read before the plan files because load_plan_files ends with load_xtjs, which
    // uses the indicator item chosen here.
    xtjs_items_ = load_xtjs_list();
    xtjs_.indicator_item = xtjs_items_.empty() ? std::string() : xtjs_items_.front();
    for (plan_tab_state& t : tabs_) {
        t.list_order = 0;
        if (t.kind == plan_kind::ddtj || t.kind == plan_kind::xtjs) continue;  // their loaders fill them
        t.count_items = number_items(plan_slots(t.kind));
        t.formula_count = plan_traits(t.kind).count;
        t.selector_items = number_items(std::stoi(t.formula_count));
        t.selector = "1";
    }
    load_plan_files();
}

void kill_plans_model::load_plan_files() {
    const int type = cur_lottery_type;
    // The five fixed tables are read into a copy and taken over only when all have loaded. If one
    // read throws, the tables and loaded_type_ still belong together.
    kill_plan_tables read = tables_;
    for (plan_kind kind : {plan_kind::hmsh, plan_kind::hmsw, plan_kind::lmsh, plan_kind::hmtd, plan_kind::fqtd})
        load_fixed_plans(kind, type, read.of(kind));
    for (plan_kind kind : {plan_kind::hmsh, plan_kind::hmsw, plan_kind::lmsh, plan_kind::hmtd, plan_kind::fqtd})
        tables_.of(kind) = read.of(kind);
    // Has to be set before load_ddtj and load_xtjs, which pick their plans by it.
    loaded_type_ = type;
    for (plan_kind kind : {plan_kind::hmsh, plan_kind::hmsw, plan_kind::lmsh, plan_kind::hmtd, plan_kind::fqtd}) {
        plan_tab_state& t = tab(kind);
        // The 不定位 tabs keep their selector; the formula edit shows formula 1 in every case.
        if (kind != plan_kind::hmsh && kind != plan_kind::hmtd) t.selector = "1";
        t.formula = tables_.of(kind).at(t.plan, 0);
    }
    load_ddtj();
    load_xtjs();
}

void kill_plans_model::set_ddtj_style(ddtj_style style) {
    ddtj_ = style;
    load_ddtj();
}

void kill_plans_model::load_ddtj() {
    plan_tab_state& t = tab(plan_kind::ddtj);
    // The number of usable slots depends on the style, so the count choices are rebuilt each time,
    // while the count in use goes back to 50.
    t.count_items = number_items(ddtj_style_slots(ddtj_));
    t.formula_count = "50";
    t.selector_items = number_items(50);
    t.selector = "1";
    load_ddtj_plans(ddtj_, loaded_type_, tables_.of(plan_kind::ddtj));
    t.formula = tables_.of(plan_kind::ddtj).at(t.plan, 0);
}

void kill_plans_model::set_xtjs_choice(const xtjs_choice& choice) {
    xtjs_ = choice;
    load_xtjs();
}

void kill_plans_model::load_xtjs() {
    plan_tab_state& t = tab(plan_kind::xtjs);
    int count = 10;
    try {
        // Text that is no number leaves the count at 10, and numbers outside 1 to 100 are brought
        // back to 10 as well, so 0 and 101 both give 10 while 100 stays.
        count = text_to_int(trimmed(t.formula_count));
    } catch (const conversion_error&) {
    }
    if (count > 100 || count < 1) count = 10;
    t.count_items = number_items(100);
    t.formula_count = std::to_string(count);
    t.selector_items = number_items(count);
    t.selector = "1";
    // When no plans could be loaded, the formula text stays as it was, though the selector is
    // already back at 1.
    if (load_xtjs_plans(xtjs_, loaded_type_, tables_.of(plan_kind::xtjs), random()))
        t.formula = tables_.of(plan_kind::xtjs).at(t.plan, 0);
}

std::optional<xtjs_style> kill_plans_model::xtjs_style_now(bool say_why) const {
    return get_xtjs_style(xtjs_, loaded_type_, say_why);
}

int kill_plans_model::slots_in_use(plan_kind kind) const {
    return kind == plan_kind::ddtj ? ddtj_style_slots(ddtj_) : plan_slots(kind);
}

// Raises conversion_error when the typed text is no whole number; load_xtjs catches that for
// itself, the other callers here let it pass on.
int kill_plans_model::formula_count(plan_kind kind) const { return text_to_int(trimmed(tab(kind).formula_count)); }

int kill_plans_model::selector(plan_kind kind) const { return text_to_int(trimmed(tab(kind).selector)); }

void kill_plans_model::show_formula(plan_kind kind) {
    plan_tab_state& t = tab(kind);
    const int k = selector(kind);
    // The selector counts from 1 and the table from 0, so "3" shows slot 2. The limit is the slots
    // in use, not the formula count chosen on the tab.
    if (k < 1 || k > slots_in_use(kind)) throw range_error("公式序号越界：" + t.selector);
    t.formula = tables_.of(kind).at(t.plan, k - 1);
}

void kill_plans_model::count_changed(plan_kind kind) {
    plan_tab_state& t = tab(kind);
    t.selector_items = number_items(formula_count(kind));
    t.selector = "1";
    // Other tabs keep their formula text here, even though the selector returns to 1.
    if (kind == plan_kind::selfsh) t.formula = tables_.of(kind).at(t.plan, 0);
}

// Takes the whole changed table by value and makes it current only after the file write succeeded.
// An io_error shows a message and returns false with the old table intact; other exceptions pass
// through, also before the table is replaced.
bool kill_plans_model::commit(plan_kind kind, plan_table candidate) {
    std::string path;
    try {
        switch (kind) {
        case plan_kind::ddtj:
            path = ddtj_file_name(ddtj_, loaded_type_);
            write_plan_table(path, candidate, ddtj_style_slots(ddtj_));
            break;
        case plan_kind::xtjs: {
            // A style without a file (an indicator that does not compile, a name that
            // cannot be a file name) keeps the formulas in memory only.
            const std::optional<xtjs_style> style = xtjs_style_now();
            if (style) {
                path = style->path;
                write_plan_table(path, candidate, plan_slots(kind));
            }
            break;
        }
        case plan_kind::selfsh:
            // Without an opened file the formulas change in memory only, and the commit still
            // succeeds.
            if (selfsh_file_) {
                path = *selfsh_file_;
                // The write uses a copy that carries the file's other settings along; selfsh_
                // receives the new plans afterwards, so a failed write leaves it matching the
                // file.
                scs_plans scs = selfsh_;
                scs.plans = candidate;
                write_scs_file(path, scs);
                selfsh_.plans = candidate;
            }
            break;
        default: path = plan_file_name(kind, loaded_type_); write_plan_table(path, candidate, plan_slots(kind));
        }
    } catch (const io_error& e) {
        show_message("方案文件" + path + "保存失败，方案未改变：" + e.what());
        return false;
    }
    tables_.of(kind) = std::move(candidate);
    return true;
}

bool kill_plans_model::save_formula(plan_kind kind) {
    const plan_tab_state& t = tab(kind);
    const int k = selector(kind);
    if (k < 1 || k > slots_in_use(kind)) throw range_error("公式序号越界：" + t.selector);
    // Editing a copy lets commit refuse the change without anything to undo. The selector is
    // checked first, so a bad number never reaches the table or the file.
    plan_table candidate = tables_.of(kind);
    candidate.at(t.plan, k - 1) = t.formula;
    return commit(kind, std::move(candidate));
}

bool kill_plans_model::save_plan_formulas(plan_kind kind, const std::vector<std::string>& formulas) {
    plan_table candidate = tables_.of(kind);
    const int plan = tab(kind).plan;
    // Formulas beyond the table's slots are ignored, and slots beyond the given formulas keep
    // their text: 3 formulas replace slots 0 to 2 only.
    const auto n = std::min(formulas.size(), static_cast<std::size_t>(candidate.slot_count()));
    for (std::size_t i = 0; i < n; ++i) candidate.at(plan, static_cast<int>(i)) = formulas[i];
    if (!commit(kind, std::move(candidate))) return false;
    // Runs after the save, so a selector that is out of range raises here although the formulas
    // are already stored.
    show_formula(kind);
    return true;
}

void kill_plans_model::reload_xtjs_items() {
    xtjs_items_ = load_xtjs_list();
    // The choice goes back to the first item, or to empty text for an empty list; the plans of
    // that item are not loaded here.
    xtjs_.indicator_item = xtjs_items_.empty() ? std::string() : xtjs_items_.front();
}

std::pair<int, int> kill_plans_model::random_range(plan_kind kind) const {
    switch (plan_traits(kind).numbers) {
    case plan_zone::main: return {main_min, main_max};
    case plan_zone::extra: return {type_extra_min, type_extra_max};
    case plan_zone::tails: return {0, 9};
    case plan_zone::codes: {
        // Styles other than single draw slot numbers, from 1 to the slots of the style.
        if (ddtj_ != ddtj_style::single) return {1, ddtj_style_slots(ddtj_)};
        int hi = 0;
        // Builds a number of as many nines as the draw has main numbers: three give 999.
        for (int i = 0; i < work_main_count; ++i) hi = hi * 10 + 9;
        return {0, hi};
    }
    case plan_zone::values: break;
    }
    if (kind == plan_kind::selfsh) return {selfsh_.from, selfsh_.to};
    const std::optional<xtjs_style> style = xtjs_style_now();  // 形态: the chosen indicator's values
    // If no style can be made for the chosen indicator, digits 0 to 9 serve as the range.
    return style ? std::make_pair(style->lo, style->hi) : std::make_pair(0, 9);
}

bool kill_plans_model::randomise_plans(plan_kind kind, const std::string& caption) {
    if (!ask_yes_no("此项操作会将" + caption + "中的" + "10" + "个方案都随机化，原有方案公式将被替换。是否继续？",
                    "操作提示"))
        return false;
    // Checked before drawing because random_range would otherwise fall back to 0 to 9 and fill the
    // plans with formulas for the wrong values.
    if (kind == plan_kind::xtjs && !xtjs_style_now()) return false;  // its message was shown
    const auto [lo, hi] = random_range(kind);
    plan_table candidate = tables_.of(kind);
    const int in_use = slots_in_use(kind);
    // Every plan is refilled, but only in the slots in use; later slots keep their formulas.
    for (int p = 0; p < plans_per_table; ++p)
        for (int i = 0; i < in_use; ++i) candidate.at(p, i) = random_plan_formula(lo, hi, random());
    if (!commit(kind, std::move(candidate))) return false;
    show_formula(kind);
    return true;
}

bool kill_plans_model::load_selfsh_file(const std::string& path) {
    std::optional<scs_plans> scs = read_scs_file(path);
    // Nothing has changed up to here, so an unreadable file leaves the former plans and file name
    // in force.
    if (!scs) return false;
    selfsh_ = std::move(*scs);
    // From now on commit writes this tab's changes to this path.
    selfsh_file_ = path;
    tables_.of(plan_kind::selfsh) = selfsh_.plans;
    plan_tab_state& t = tab(plan_kind::selfsh);
    t.selector = "1";
    t.formula = selfsh_.plans.at(t.plan, 0);
    return true;
}

void kill_plans_model::apply_control_file() {
    for (plan_tab_state& t : tabs_) {
        const tdsh_tab_controls* c = controls_of(t.kind);
        if (!c) continue;
        // A box without selection is stored as -1, which would be no valid plan index, so the
        // first plan is taken; the list order is treated alike. Selector and formula text are not
        // touched here.
        t.plan = c->plan < 0 ? 0 : c->plan;
        t.formula_count = c->formula_count;
        if (c->has_list_order) t.list_order = c->list_order < 0 ? 0 : c->list_order;
    }
}

// Can be const although it writes, since the target is the shared control array and not the model.
// The file itself changes only when save_control_ini runs.
void kill_plans_model::store_controls(plan_kind kind) const {
    tdsh_tab_controls* c = controls_of(kind);
    if (!c) return;
    const plan_tab_state& t = tab(kind);
    c->plan = t.plan;
    c->formula_count = t.formula_count;
    if (c->has_list_order) c->list_order = t.list_order;
}

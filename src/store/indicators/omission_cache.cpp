#include "store/indicators/omission_cache.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "store/evaluation_state.h"

namespace {

constexpr int slot_count = 4;
constexpr std::size_t domain_count = 3;

struct indicator_values {
    indicator_fn fn = nullptr;
    occurrence_index index;
    std::vector<int32_t> raised_rows;
};

// The indexes of one table on this thread.
struct table_slot {
    const t_s_dm* table = nullptr;
    uint64_t stamp = 0;
    type_level_inputs inputs;
    uint64_t last_use = 0;
    int64_t walked = 0;  // rows walked on the table since its indexes were dropped
    std::array<std::unique_ptr<occurrence_index>, domain_count> domains;
    std::vector<std::unique_ptr<indicator_values>> indicators;

    void drop_indexes() {
        for (auto& d : domains) d.reset();
        indicators.clear();
        walked = 0;
    }
    void start(const t_s_dm& t, const type_level_inputs& now) {
        drop_indexes();
        table = &t;
        stamp = t.content_stamp().value();
        inputs = now;
    }
};

struct thread_indexes {
    std::array<table_slot, slot_count> slots;
    uint64_t clock = 0;
    bool building = false;  // an indicator's values are being computed: lookups inside walk
    bool off = false;
    uint64_t built = 0;
};

thread_local thread_indexes cache;

// The slot of the table, started afresh when the table or the working counts changed or when the
// fields read were written below the current row.
table_slot* slot_for(t_s_dm& t, uint64_t fields) {
    if (cache.building || cache.off) return nullptr;
    const int32_t row = t.rec_no();
    if (row < 1 || row > t.record_count()) return nullptr;
    const type_level_inputs now = current_type_level_inputs();
    table_slot* slot = nullptr;
    for (table_slot& s : cache.slots)
        if (s.table == &t) slot = &s;
    if (slot == nullptr) {
        slot = &*std::min_element(cache.slots.begin(), cache.slots.end(),
                                  [](const table_slot& a, const table_slot& b) { return a.last_use < b.last_use; });
        slot->start(t, now);
    } else if (slot->stamp != t.content_stamp().value() || !(slot->inputs == now)) {
        slot->start(t, now);
    } else if (!t.content_stamp().unchanged_below(row, fields)) {
        slot->drop_indexes();
    }
    slot->last_use = ++cache.clock;
    return slot;
}

// Whether the walks on the table paid for an index. The first index of a table is built under a
// new stamp; a further one keeps the stamp (renewing it would forget the writes the earlier ones
// have not seen) and answers, as they do, where nothing it read was written since.
bool ready_to_build(table_slot& slot, t_s_dm& t) {
    if (slot.walked < t.record_count()) return false;
    const bool first = slot.indicators.empty() && std::none_of(slot.domains.begin(), slot.domains.end(),
                                                               [](const auto& d) { return d != nullptr; });
    if (first) {
        t.renew_content_stamp();
        slot.stamp = t.content_stamp().value();
    }
    ++cache.built;
    return true;
}

// f on every row; the rows where it raised are set aside.
void build_indicator(indicator_values& v, t_s_dm& t) {
    struct scope {
        t_s_dm& t;
        t_s_dm::cursor_state saved;
        ~scope() {
            t.restore_cursor(saved);
            cache.building = false;
        }
    } restore{t, t.save_cursor()};
    cache.building = true;
    const int32_t rows = t.record_count();
    std::vector<int32_t> values(static_cast<std::size_t>(rows) + 1);
    std::vector<uint8_t> raised(static_cast<std::size_t>(rows) + 1);
    for (int32_t r = 1; r <= rows; ++r) {
        t.set_rec_no(r);
        try {
            values[static_cast<std::size_t>(r)] = v.fn();
        } catch (...) {
            raised[static_cast<std::size_t>(r)] = 1;
            v.raised_rows.push_back(r);
        }
    }
    v.index.build(rows, [&](int32_t r, auto add) {
        if (!raised[static_cast<std::size_t>(r)]) add(values[static_cast<std::size_t>(r)]);
    });
}

}  // namespace

omission_lookup::omission_lookup(t_s_dm& table, omission_domain domain) : table_(table), row_(table.rec_no()) {
    if (!domain_fields_exist(domain)) return;
    table_slot* slot = slot_for(table, domain_field_bits(domain));
    if (slot == nullptr) return;
    slot_ = static_cast<int>(slot - cache.slots.data());
    auto& index = slot->domains[static_cast<std::size_t>(domain)];
    if (!index) {
        if (!ready_to_build(*slot, table)) return;
        index = std::make_unique<occurrence_index>();
        index_domain(*index, table, domain);
    }
    index_ = index.get();
}

omission_lookup::omission_lookup(t_s_dm& table, indicator_fn f) : table_(table), row_(table.rec_no()) {
    table_slot* slot = slot_for(table, table_content_stamp::every_field);
    if (slot == nullptr) return;
    slot_ = static_cast<int>(slot - cache.slots.data());
    indicator_values* found = nullptr;
    for (const auto& v : slot->indicators)
        if (v->fn == f) found = v.get();
    if (found == nullptr) {
        if (!ready_to_build(*slot, table)) return;
        auto built = std::make_unique<indicator_values>();
        built->fn = f;
        build_indicator(*built, table);
        found = built.get();
        slot->indicators.push_back(std::move(built));
    }
    index_ = &found->index;
    raised_rows_ = found->raised_rows.data();
    raised_count_ = found->raised_rows.size();
}

int32_t omission_lookup::omission(int32_t value) const {
    return omission_since(index_->latest_before(value, row_), row_);
}

std::optional<int32_t> omission_lookup::indicator_omission(int32_t value) const {
    const int32_t latest = index_->latest_before(value, row_);
    const int32_t* end = raised_rows_ + raised_count_;
    const int32_t* after = std::lower_bound(raised_rows_, end, row_);
    if (after != raised_rows_ && *(after - 1) > latest) return std::nullopt;
    return omission_since(latest, row_);
}

void omission_lookup::walked(int32_t rows) {
    if (slot_ < 0) return;
    table_slot& slot = cache.slots[static_cast<std::size_t>(slot_)];
    if (slot.table == &table_) slot.walked += rows;
}

omission_indexes_off::omission_indexes_off() : was_off_(cache.off) { cache.off = true; }

omission_indexes_off::~omission_indexes_off() { cache.off = was_off_; }

uint64_t omission_indexes_built() { return cache.built; }

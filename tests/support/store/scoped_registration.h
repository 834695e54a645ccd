#pragma once
// Puts a test's own function in place of a registration for the test's lifetime, and the previous
// one back afterwards, so that what a test registers never leaks into the next.
#include <functional>
#include <string>
#include <utility>

#include "store/named_registry.h"
#include "store/store_registry.h"

template <class Fn>
class scoped_registration {
public:
    scoped_registration(named_registry<Fn>& registry, std::string name, Fn fn)
        : registry_(registry), name_(std::move(name)), previous_(registry.add(name_, std::move(fn))) {}
    ~scoped_registration() { registry_.add(name_, std::move(previous_)); }
    scoped_registration(const scoped_registration&) = delete;
    scoped_registration& operator=(const scoped_registration&) = delete;

private:
    named_registry<Fn>& registry_;
    std::string name_;
    Fn previous_;
};

// The same for a place of an enum_table.
template <class Table>
class scoped_entry {
public:
    using key_type = typename Table::key_type;
    using function_type = typename Table::function_type;
    scoped_entry(Table& table, key_type key, function_type fn)
        : table_(table), key_(key), previous_(table.set(key, std::move(fn))) {}
    ~scoped_entry() { table_.set(key_, std::move(previous_)); }
    scoped_entry(const scoped_entry&) = delete;
    scoped_entry& operator=(const scoped_entry&) = delete;

private:
    Table& table_;
    key_type key_;
    function_type previous_;
};

template <class Fn>
class scoped_slot {
public:
    scoped_slot(named_slot<Fn>& slot, Fn fn) : slot_(slot), previous_(slot.set(std::move(fn))) {}
    ~scoped_slot() { slot_.set(std::move(previous_)); }
    scoped_slot(const scoped_slot&) = delete;
    scoped_slot& operator=(const scoped_slot&) = delete;

private:
    named_slot<Fn>& slot_;
    Fn previous_;
};

// A test's own work for a step, in the place the step's row has in the sequences; the row is put
// back afterwards.
class scoped_step {
public:
    scoped_step(program_step step, std::function<void()> work, step_registry& registry = registered_steps())
        : registry_(registry), name_(step.name) {
        const step_row* row = registry.find(name_);
        const sequence_keys keys = row ? row->keys : sequence_keys{};
        previous_ = registry.add(name_, {std::move(work), keys});
    }
    ~scoped_step() { registry_.add(name_, std::move(previous_)); }
    scoped_step(const scoped_step&) = delete;
    scoped_step& operator=(const scoped_step&) = delete;

private:
    step_registry& registry_;
    std::string name_;
    step_row previous_;
};

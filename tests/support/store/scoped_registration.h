#pragma once
// Puts a test's own function in place of a registration for the test's lifetime, and the previous
// one back afterwards, so that what a test registers never leaks into the next.
#include <string>
#include <utility>

#include "store/named_registry.h"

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

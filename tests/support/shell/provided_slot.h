#pragma once
// Provides a subsystem's own dialog slot for one test and puts back what was there before.
#include <utility>

#include "shell/dialog_slot.h"

template <class Slot>
class provided_slot {
public:
    provided_slot(Slot& slot, typename Slot::function f) : slot_(slot), previous_(slot.provide(std::move(f))) {}
    ~provided_slot() { slot_.provide(std::move(previous_)); }
    provided_slot(const provided_slot&) = delete;
    provided_slot& operator=(const provided_slot&) = delete;

private:
    Slot& slot_;
    typename Slot::function previous_;
};

// The dialogs the shell opens but a later subsystem provides. After the install functions ran,
// every slot nobody provided must be listed here, and nothing provided may stay listed: the list
// shrinks as the subsystems arrive and is empty when the program is complete.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "shell/dialog_slots.h"
#include "shell/ui/install.h"

namespace {

const std::set<std::string> pending{
    "f_fzsr",   // the formula input dialog of the indicator analysis subsystem
    "f_zbpxz",  // the indicator analysis window, opened by the filter assistant
};

TEST(dialog_slots, what_nobody_provides_is_exactly_the_pending_list) {
    install_shell();
    for (const dialog_slot_base* slot : dialog_slots()) {
        if (slot->available()) {
            EXPECT_FALSE(pending.contains(slot->name())) << slot->name() << " is provided now: take it off the list";
        } else {
            EXPECT_TRUE(pending.contains(slot->name()))
                << slot->name() << " of " << slot->owner() << " is provided by nobody";
        }
    }
}

}  // namespace

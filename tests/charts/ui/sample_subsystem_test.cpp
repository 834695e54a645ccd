// A subsystem plugs in through its contract alone: the test-only subsystem under sample_subsystem/
// registers a page, a menu command, a store, a dialog it offers and an event handler; without the dialog's
// provider the page's button stays off and the dialog is listed as not provided.
#include <QPushButton>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/typed_events.h"
#include "platform/typed_requests.h"
#include "shell/program_sequence.h"
#include "shell/shell_events.h"
#include "shell/store_edit_guard.h"
#include "shell/ui/main_window_registry.h"
#include "shell/ui/page_registry.h"
#include "shell/ui/subsystem_contract.h"
#include "sample_subsystem/sample_subsystem.h"

namespace {

// Both the name and the flag must match. A request that is not listed gives false for either flag,
// so a true result with provided = false proves that it is listed without a provider.
bool listed_as_provided(const std::string& name, bool provided) {
    const auto known = program_requests().known();
    return std::any_of(known.begin(), known.end(),
                       [&](const request_hub::known_request& k) { return k.name == name && k.provided == provided; });
}

class sample_subsystem_test : public ::testing::Test {
protected:
    void SetUp() override { sample_events().entries.clear(); }
    void TearDown() override {
        // Registrations and the log belong to the whole program, so each test must remove its own.
        // This also runs after the test that has already withdrawn the subsystem, so a second
        // withdrawal has to be harmless.
        withdraw_subsystem("sample");
        sample_events().entries.clear();
    }
    // The page as the main window makes it from the registered factory.
    std::unique_ptr<QWidget> make_page() {
        const page_factory* factory = page_windows().find("f_sample");
        if (!factory) return nullptr;
        // The factory is called without an owner, so no Qt parent deletes the page and the
        // unique_ptr has to.
        return std::unique_ptr<QWidget>((*factory)(nullptr).page());
    }
};

TEST_F(sample_subsystem_test, plugs_in_a_page_a_command_a_dialog_and_an_event_handler) {
    // Makes sure the name was free, so that what is found later comes from this install.
    ASSERT_FALSE(page_windows().has("f_sample"));
    install_sample(true);
    EXPECT_EQ(registered_subsystems().back(), "sample");

    // The page reads whether the dialog is provided once, in its constructor, so the install has
    // to come first.
    const auto page = make_page();
    ASSERT_NE(page, nullptr);
    auto* note = page->findChild<QPushButton*>("b_note");
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isEnabled());
    note->click();  // the page asks by request type and the provider answers
    EXPECT_TRUE(listed_as_provided("sample_note", true));

    EXPECT_TRUE(menu_commands().has("n_sample_clear"));
    program_events().publish(profile_unpacked{});
    // The provider returns the caption it was asked with, 备注, which the page logs after "note ".
    // The menu command was looked up but not run, so there is no "clear" entry.
    EXPECT_EQ(sample_events().entries, (std::vector<std::string>{"note 备注", "profile"}));
}

TEST_F(sample_subsystem_test, its_store_takes_its_place_in_the_close_by_its_key) {
    install_sample(true);
    program_stores stores;
    // Runs one whole close: it builds the sequence ordered by the close keys, does the work of
    // each item in turn and returns the names in that order.
    const auto close = [&stores] {
        std::vector<std::string> names;
        for (const sequence_item& item : program_sequence(&sequence_keys::close, stores, registered_steps(),
                                                          [](program_stores&s, store_id id) { s.save(id); })) {
            names.push_back(item.name);
            item.work();
        }
        return names;
    };
    const std::vector<std::string> order = close();
    const auto at = std::find(order.begin(), order.end(), "sample_notes");
    ASSERT_NE(at, order.end());
    // Being the last item is accepted too, for a program in which no exit_conditions step follows.
    EXPECT_TRUE(std::next(at) == order.end() || *std::next(at) == "exit_conditions");
    EXPECT_TRUE(sample_events().entries.empty());  // never loaded, never saved
    // Loading the store once is what makes the second close save it; the first close passed over
    // it.
    stores.load(sample_notes_store);
    close();
    EXPECT_EQ(sample_events().entries, (std::vector<std::string>{"load notes", "save notes"}));
    EXPECT_STREQ(store_caption(sample_notes_store), "备注");
}

TEST_F(sample_subsystem_test, without_a_provider_the_button_is_off_and_the_dialog_is_listed_as_missing) {
    install_sample(false);
    const auto page = make_page();
    ASSERT_NE(page, nullptr);
    auto* note = page->findChild<QPushButton*>("b_note");
    ASSERT_NE(note, nullptr);
    EXPECT_FALSE(note->isEnabled());
    // Asking without a provider gives an empty answer, the same result a caller sees when the user
    // cancels.
    EXPECT_FALSE(ask(sample_note_request{}).has_value());
    EXPECT_TRUE(listed_as_provided("sample_note", false));
}

TEST_F(sample_subsystem_test, withdrawn_it_leaves_nothing_behind) {
    install_sample(true);
    withdraw_subsystem("sample");
    EXPECT_FALSE(page_windows().has("f_sample"));
    EXPECT_FALSE(menu_commands().has("n_sample_clear"));
    EXPECT_FALSE(registered_stores().has(sample_notes_store.name));
    EXPECT_FALSE(is_provided<sample_note_request>());
    EXPECT_EQ(program_events().handler_count<profile_unpacked>(), 0u);
    // The names are held in a local vector so that both iterators below come from the same
    // container.
    const std::vector<std::string> names = registered_subsystems();
    EXPECT_TRUE(std::find(names.begin(), names.end(), "sample") == names.end());
}

}  // namespace

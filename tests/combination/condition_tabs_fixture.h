/*
 * Runs the condition tabs without any window: code that opens a dialog reaches a lambda here,
 * which stores the request and returns the answer the test prepared. A test sets the answers
 * first, calls a click handler with the model, then checks the stored requests, the condition
 * lists and the model's lines. The group dialog is the one with behaviour of its own, since it
 * works on the shared cond_group_members list and its answer depends on what that list holds.
 */
#pragma once
// The condition tabs' world: the combination fixture on the real 双色球 history, a window model of
// the test's own, and every dialog the tabs open played by the test: each records what it was
// asked and answers what the test put in (nothing: the user cancelled).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "combination/condition_dialogs.h"
#include "combination/zh_model.h"
#include "combination_fixture.h"
#include "shell/dialog_requests.h"
#include "support/platform/provided_request.h"
#include "support/shell/provided_slot.h"

class condition_tabs_fixture : public combination_fixture {
protected:
    // The messages are cleared last, so a test that checks for an empty or exact log sees just
    // what its own calls produced.
    void SetUp() override {
        combination_fixture::SetUp();
        use_ssq();
        ready_condition_groups();
        messages.clear();
    }

    zh_model model;

    // Requests pile up in call order, so index 1 is the second opening. An answer is not used up:
    // it serves each later opening until the test changes or resets it.
    std::vector<indicator_pick_request> indicator_asked;
    std::optional<indicator_pick_result> indicator_answer;
    std::vector<value_choice_request> values_asked;
    std::optional<value_choice_result> values_answer;
    std::vector<group_dialog_request> group_asked;
    std::optional<group_settings> group_answer;
    // Runs after the request is stored and before the members are counted, so the request shows
    // the state at opening and the hook can still decide whether OK counts.
    std::function<void()> in_group_dialog;  // what the user does to the members while it is open
    std::vector<group_choice_request> choice_asked;
    std::optional<group_choice> choice_answer;
    std::vector<series_analysis_request> analysed;

private:
    // These members come after the records and answers their lambdas reach through this, so they
    // are constructed last and destroyed first.
    provided_slot<decltype(zh_dialogs().indicator)> indicator_{zh_dialogs().indicator,
                                                               [this](const indicator_pick_request& r) {
                                                                   indicator_asked.push_back(r);
                                                                   return indicator_answer;
                                                               }};
    provided_request<value_choice_request> values_{[this](const value_choice_request& r) {
        values_asked.push_back(r);
        return values_answer;
    }};
    provided_slot<decltype(zh_dialogs().group)> group_{zh_dialogs().group, [this](const group_dialog_request& r) {
                                                           group_asked.push_back(r);
                                                           // Must stay ahead of the count below, or a member
                                                           // the hook adds to an empty group would come too
                                                           // late and the answer would turn into a cancel.
                                                           if (in_group_dialog) in_group_dialog();
                                                           // OK with no member acts as cancel.
                                                           return cond_group_members.count > 0 ? group_answer
                                                                                               : std::nullopt;
                                                       }};
    // The number and tail group dialogs share choice_asked and choice_answer, so a test that opens
    // both finds their requests in one sequence.
    provided_slot<decltype(zh_dialogs().number_group)> numbers_{zh_dialogs().number_group,
                                                                [this](const group_choice_request& r) {
                                                                    choice_asked.push_back(r);
                                                                    return choice_answer;
                                                                }};
    provided_slot<decltype(zh_dialogs().tail_group)> tails_{zh_dialogs().tail_group,
                                                            [this](const group_choice_request& r) {
                                                                choice_asked.push_back(r);
                                                                return choice_answer;
                                                            }};
    provided_request<series_analysis_request> analysis_{
        [this](const series_analysis_request& r) { analysed.push_back(r); }};
};

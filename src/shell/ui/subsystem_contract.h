#pragma once
// What one subsystem plugs into the program, declared in one object that its install function
// fills and registers:
//
//   void install_notes() {
//       subsystem_contract c("notes");
//       install_notes_logic(c);  // the logic layer's stores and steps (store/store_registry.h)
//       c.pages.push_back({"f_notes", [](QWidget* owner) { auto* p = new Tf_notes(owner); return page_window{p, p};
//       }}); c.commands.push_back({"n_notes_clear", [](Tf_main&) { clear_notes(); }});
//       c.offer<note_edit_request>(Tf_note_edit::run);
//       c.handle<profile_unpacked>([](const profile_unpacked&) { reload_notes(); });
//       register_subsystem(std::move(c));
//   }
//
// Its stores and steps take their places in the start-up, close, play-way and profile orders by
// the keys of their rows (store/store_registry.h); its pages
// and commands hang under the object names of the page and menu tables; what it offers to others
// is asked for by request type (platform/typed_requests.h); its event handlers hear
// program_events() for as long as the program runs.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/typed_events.h"
#include "platform/typed_requests.h"
#include "store/store_registry.h"
#include "shell/ui/main_window_registry.h"
#include "shell/ui/page_registry.h"

struct subsystem_contract : logic_contract {
    explicit subsystem_contract(std::string subsystem) : name(std::move(subsystem)) {}

    std::string name;
    std::vector<std::pair<std::string, page_factory>> pages{};
    std::vector<std::pair<std::string, menu_command>> commands{};  // main-menu and popup entries
    // Filled by offer<Request>: each provides its answer and gives back a function that puts back
    // what was provided before.
    std::vector<std::function<std::function<void()>()>> offers{};
    std::vector<event_subscription> handlers{};  // filled by handle<Event>

    // A dialog or window this subsystem answers for others.
    template <class Request>
    void offer(request_hub::provider<Request> fn) {
        offers.push_back([fn = std::move(fn)]() -> std::function<void()> {
            return [previous = provide<Request>(fn)] { provide<Request>(previous); };
        });
    }
    // An event this subsystem handles.
    template <class Event>
    void handle(std::function<void(const Event&)> fn) {
        handlers.push_back(program_events().subscribe<Event>(std::move(fn)));
    }
};

// Registers everything the contract declares and keeps its event handlers for the program's run.
void register_subsystem(subsystem_contract contract);
// The names of the registered subsystems, in the order of registration.
std::vector<std::string> registered_subsystems();
// Takes a registered subsystem out again: what it registered is put back as it was before and its
// handlers stop hearing (tests plug a subsystem in for one test).
void withdraw_subsystem(const std::string& name);

#pragma once
// A subsystem that exists only for the tests, above every other: it plugs in a page, a menu
// command, a store, a dialog it offers to others and an event handler through its contract alone,
// without an edit anywhere below this folder.
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/typed_requests.h"
#include "shell/shell_events.h"
#include "shell/ui/subsystem_contract.h"

// The dialog the sample offers: a note typed by the user; empty when cancelled.
struct sample_note_request {
    static constexpr const char* request_name = "sample_note";
    using answer = std::optional<std::string>;
    std::string caption{};
};

// What the sample's handlers did.
struct sample_log {
    std::vector<std::string> entries;
};
inline sample_log& sample_events() {
    static sample_log log;
    return log;
}

// The sample's page: one button that asks for a note, on only while someone provides the dialog.
class sample_page final : public QWidget {
public:
    explicit sample_page(QWidget* owner) : QWidget(owner), button_(new QPushButton("备注", this)) {
        setObjectName("sample_page");
        button_->setObjectName("b_note");
        (new QVBoxLayout(this))->addWidget(button_);
        button_->setEnabled(is_provided<sample_note_request>());
        QObject::connect(button_, &QPushButton::clicked, [] {
            if (const auto note = ask(sample_note_request{.caption = "备注"}))
                sample_events().entries.push_back("note " + *note);
        });
    }

private:
    QPushButton* button_;
};

// Its store: its notes, written at close after every other store and before the exit conditions.
inline constexpr store_id sample_notes_store{"sample_notes"};

// Its install function: the contract, filled and registered in one call.
inline void install_sample(bool with_note_dialog) {
    subsystem_contract c("sample");
    c.pages.push_back({"f_sample", [](QWidget* owner) {
                           auto* page = new sample_page(owner);
                           return page_window{page, nullptr};
                       }});
    c.stores.push_back({sample_notes_store,
                        {"备注",
                         {.start = 145, .close = 95},
                         {[] { sample_events().entries.push_back("load notes"); },
                          [] { sample_events().entries.push_back("save notes"); },
                          {}}}});
    c.commands.push_back({"n_sample_clear", [](Tf_main&) { sample_events().entries.push_back("clear"); }});
    if (with_note_dialog)
        c.offer<sample_note_request>(
            [](const sample_note_request& r) { return std::optional<std::string>(r.caption); });
    c.handle<profile_unpacked>([](const profile_unpacked&) { sample_events().entries.push_back("profile"); });
    register_subsystem(std::move(c));
}

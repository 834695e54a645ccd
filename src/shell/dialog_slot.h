#pragma once
// A dialog of one subsystem's own windows that the subsystem's logic opens and its widget layer
// provides (the indicator and combination windows' dialog sets). A slot that nobody provided opens
// nothing and answers nothing. Dialogs offered to other subsystems are asked for by request type
// instead (shell/dialog_requests.h).
#include <functional>
#include <utility>

class dialog_slot_base {
public:
    dialog_slot_base(const char* name, const char* owner) : name_(name), owner_(owner) {}
    dialog_slot_base(const dialog_slot_base&) = delete;
    dialog_slot_base& operator=(const dialog_slot_base&) = delete;
    virtual ~dialog_slot_base() = default;

    const char* name() const { return name_; }    // the dialog's window name, e.g. "f_fzsr"
    const char* owner() const { return owner_; }  // the subsystem whose install function provides it
    virtual bool available() const = 0;

private:
    const char* name_;
    const char* owner_;
};

template <class Signature>
class dialog_slot;

template <class Result, class... Args>
class dialog_slot<Result(Args...)> final : public dialog_slot_base {
public:
    using function = std::function<Result(Args...)>;
    using dialog_slot_base::dialog_slot_base;

    // Called by the owner's install function; an empty function takes the dialog away again.
    // Returns what was provided before (tests put it back).
    function provide(function f) { return std::exchange(f_, std::move(f)); }
    bool available() const override { return static_cast<bool>(f_); }
    // Opens the dialog. Unprovided: nothing happens and the result is empty.
    Result run(Args... args) const {
        if (!f_) return Result();
        return f_(args...);
    }

private:
    function f_;
};

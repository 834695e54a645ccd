#pragma once
// What the install functions of the subsystems fill at start-up: names bound to plain functions.
// Running a name that nobody registered does nothing, as a menu entry of a window not written yet
// always did, but the run is noted, so a test sees every such run instead of a silent success.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// Notes that `name` of `kind` ("command", "slot", "store", ...) ran without a registration.
void note_unregistered_run(std::string_view kind, std::string_view name);
// Every "kind name" noted since the last clear, each once, in the order of their first run.
const std::vector<std::string>& unregistered_runs();
void clear_unregistered_runs();

// Functions by name. Registering a name again replaces its function; an empty function removes it.
template <class Fn>
class named_registry {
public:
    explicit named_registry(std::string kind) : kind_(std::move(kind)) {}

    // Returns what was registered before (empty when nothing was), so a caller can put it back.
    Fn add(std::string_view name, Fn fn) {
        Fn previous = take(name);
        if (fn) entries_.emplace(std::string(name), std::move(fn));
        return previous;
    }
    Fn take(std::string_view name) {
        const auto it = entries_.find(name);
        if (it == entries_.end()) return Fn{};
        Fn previous = std::move(it->second);
        entries_.erase(it);
        return previous;
    }
    bool has(std::string_view name) const { return entries_.find(name) != entries_.end(); }
    const Fn* find(std::string_view name) const {
        const auto it = entries_.find(name);
        return it == entries_.end() ? nullptr : &it->second;
    }
    // Runs the function of `name` with the arguments; without one the run is noted and false returned.
    template <class... Args>
    bool run(std::string_view name, Args&&... args) const {
        const Fn* fn = find(name);
        if (!fn) {
            note_unregistered_run(kind_, name);
            return false;
        }
        (*fn)(std::forward<Args>(args)...);
        return true;
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& entry : entries_) out.push_back(entry.first);
        return out;
    }
    const std::string& kind() const { return kind_; }

private:
    std::string kind_;
    std::map<std::string, Fn, std::less<>> entries_;
};

// One named function with a fixed name: a slot of a window that a later install function fills.
template <class Fn>
class named_slot {
public:
    explicit named_slot(std::string_view name) : name_(name) {}

    Fn set(Fn fn) { return std::exchange(fn_, std::move(fn)); }
    bool has() const { return static_cast<bool>(fn_); }
    const std::string& name() const { return name_; }
    // Runs the function. Whether it ran; for a function that answers whether it succeeded (bool),
    // that answer. An unfilled slot is noted and answers false.
    template <class... Args>
    bool operator()(Args&&... args) const {
        if (!fn_) {
            note_unregistered_run("slot", name_);
            return false;
        }
        if constexpr (std::is_same_v<typename Fn::result_type, bool>) {
            return fn_(std::forward<Args>(args)...);
        } else {
            fn_(std::forward<Args>(args)...);
            return true;
        }
    }
    // The function's result; nothing (the run noted) when no function fills the slot.
    template <class... Args>
    auto call(Args&&... args) const -> std::optional<std::invoke_result_t<const Fn&, Args...>> {
        if (!fn_) {
            note_unregistered_run("slot", name_);
            return std::nullopt;
        }
        return fn_(std::forward<Args>(args)...);
    }

private:
    std::string name_;
    Fn fn_;
};

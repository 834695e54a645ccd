#pragma once
// Typed events between subsystems: any struct is an event, a handler subscribes to its type and
// gets every published value of it, in the order of subscription, on the publishing thread.
//
//   struct draws_changed_event { ... };
//   auto kept = program_events().subscribe<draws_changed_event>([](const draws_changed_event& e) { ... });
//   program_events().publish(draws_changed_event{...});
//
// A subscription ends when its handle is destroyed or reset, so a window that goes away stops
// hearing. A handler may publish further events; subscribing or unsubscribing from inside a
// handler takes effect from the next publish on.
#include <cstddef>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

class event_subscription {
public:
    event_subscription() = default;
    explicit event_subscription(std::function<void()> end) : end_(std::move(end)) {}
    event_subscription(event_subscription&& other) noexcept : end_(std::exchange(other.end_, {})) {}
    event_subscription& operator=(event_subscription&& other) noexcept {
        if (this != &other) {
            reset();
            end_ = std::exchange(other.end_, {});
        }
        return *this;
    }
    event_subscription(const event_subscription&) = delete;
    event_subscription& operator=(const event_subscription&) = delete;
    ~event_subscription() { reset(); }

    void reset() {
        if (auto end = std::exchange(end_, {})) end();
    }
    explicit operator bool() const { return static_cast<bool>(end_); }

private:
    std::function<void()> end_;
};

class event_hub {
public:
    template <class Event>
    [[nodiscard]] event_subscription subscribe(std::function<void(const Event&)> handler) {
        auto& list = handlers_[std::type_index(typeid(Event))];
        const std::size_t id = ++last_id_;
        list.push_back({id, [handler = std::move(handler)](const void* e) { handler(*static_cast<const Event*>(e)); }});
        return event_subscription([this, key = std::type_index(typeid(Event)), id] { remove(key, id); });
    }

    template <class Event>
    void publish(const Event& event) const {
        const auto found = handlers_.find(std::type_index(typeid(Event)));
        if (found == handlers_.end()) return;
        // A copy, so handlers may subscribe or unsubscribe while the event goes round.
        const auto handlers = found->second;
        for (const auto& h : handlers) h.call(&event);
    }

    // How many handlers hear events of this type (for tests).
    template <class Event>
    std::size_t handler_count() const {
        const auto found = handlers_.find(std::type_index(typeid(Event)));
        return found == handlers_.end() ? 0 : found->second.size();
    }

private:
    struct entry {
        std::size_t id;
        std::function<void(const void*)> call;
    };
    void remove(std::type_index key, std::size_t id) {
        auto found = handlers_.find(key);
        if (found == handlers_.end()) return;
        std::erase_if(found->second, [id](const entry& e) { return e.id == id; });
    }

    std::unordered_map<std::type_index, std::vector<entry>> handlers_;
    std::size_t last_id_ = 0;
};

// The program's one hub; subsystems publish and subscribe on it.
event_hub& program_events();

#pragma once
// Dialogs and windows asked for by request type. The subsystem that owns a dialog provides the
// answer to its request type from its install function; any layer that sees the request type asks.
// A request type names itself and its answer:
//
//   struct formula_input_request {
//       static constexpr const char* request_name = "formula_input";
//       using answer = std::optional<formula_input_result>;
//   };
//   provide<formula_input_request>([](const formula_input_request& r) { return Tf_fzsr::run(r); });
//   if (const auto typed = ask(formula_input_request{})) use(typed->formula);
//   button->setEnabled(is_provided<formula_input_request>());
//
// Asking for a request nobody provided opens nothing and gives the empty answer (Answer{}), and
// every request type that is asked for or provided anywhere in the program is listed by
// known_requests(), so a test sees which ones still wait for their provider.
#include <any>
#include <functional>
#include <map>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

class request_hub {
public:
    template <class Request>
    using provider = std::function<typename Request::answer(const Request&)>;

    // An empty function takes the provider away. Returns the previous one (tests put it back).
    template <class Request>
    provider<Request> provide(provider<Request> fn) {
        entry& e = entry_of<Request>();
        provider<Request> previous =
            e.fn.has_value() ? std::any_cast<provider<Request>>(std::move(e.fn)) : provider<Request>{};
        e.fn.reset();
        if (fn) e.fn = std::move(fn);
        return previous;
    }

    template <class Request>
    bool is_provided() const {
        const auto found = entries_.find(std::type_index(typeid(Request)));
        return found != entries_.end() && found->second.fn.has_value();
    }

    template <class Request>
    typename Request::answer ask(const Request& request) const {
        const auto found = entries_.find(std::type_index(typeid(Request)));
        if (found == entries_.end() || !found->second.fn.has_value()) return typename Request::answer();
        // A copy, so the provider may be replaced while it answers.
        const auto fn = std::any_cast<const provider<Request>&>(found->second.fn);
        return fn(request);
    }

    // Makes the request type known without providing it.
    template <class Request>
    void declare() {
        entry_of<Request>();
    }

    struct known_request {
        std::string name;
        bool provided = false;
    };
    // Every request type declared, asked for or provided, by name.
    std::vector<known_request> known() const;

private:
    struct entry {
        std::string name;
        std::any fn;
    };
    template <class Request>
    entry& entry_of() {
        entry& e = entries_[std::type_index(typeid(Request))];
        if (e.name.empty()) e.name = Request::request_name;
        return e;
    }

    std::map<std::type_index, entry> entries_;
};

// The program's one hub.
request_hub& program_requests();

// Every request type used in a translation unit becomes known at start, before any install
// function runs, so that one nobody provides is listed too.
template <class Request>
inline const bool request_known = (program_requests().declare<Request>(), true);

template <class Request>
typename request_hub::provider<Request> provide(typename request_hub::provider<Request> fn) {
    (void)request_known<Request>;
    return program_requests().provide<Request>(std::move(fn));
}

template <class Request>
bool is_provided() {
    (void)request_known<Request>;
    return program_requests().is_provided<Request>();
}

template <class Request>
typename Request::answer ask(const Request& request) {
    (void)request_known<Request>;
    return program_requests().ask(request);
}

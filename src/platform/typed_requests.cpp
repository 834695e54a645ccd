/*
 * Lists the known requests by name and holds their hub.
 */
#include "platform/typed_requests.h"

#include <algorithm>

std::vector<request_hub::known_request> request_hub::known() const {
    std::vector<known_request> out;
    for (const auto& [type, e] : entries_) out.push_back({e.name, e.fn.has_value()});
    std::sort(out.begin(), out.end(), [](const known_request& a, const known_request& b) { return a.name < b.name; });
    return out;
}

// Built on first use, so request_known initializers can reach it before main.
request_hub& program_requests() {
    static request_hub hub;
    return hub;
}

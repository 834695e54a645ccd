#pragma once
// The HTTP GET of a feed document. The feed is outside input: the answer is size-capped and the
// request is bounded in time.
#include <cstddef>
#include <optional>
#include <string>

#include "fetcher/feed_settings.h"

// Largest feed document accepted; the feed lists a few hundred short draw entries at most.
inline constexpr std::size_t feed_size_cap = 1024 * 1024;

// The body of a successful (2xx) answer, or nothing when the server cannot be reached, answers
// with an error, sends more than feed_size_cap bytes or does not finish within the time-outs.
std::optional<std::string> get_feed_document(const std::string& address, const feed_settings& settings);

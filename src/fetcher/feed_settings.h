#pragma once
// Where the results feed lives and how long a request may take. Read afresh at every call: the
// library has no settings file and keeps nothing between calls.
#include <string>

struct feed_settings {
    std::string feed_base_address;  // scheme and host (optionally a path prefix), no trailing '/'; empty = no feed
    long connect_timeout_ms;
    long total_timeout_ms;
};

// The build-time defaults, overridden by the environment variables NADREL_FEED_BASE,
// NADREL_CONNECT_TIMEOUT_MS and NADREL_TIMEOUT_MS. A base address that is not a plain http or https
// address counts as no feed.
feed_settings current_feed_settings();

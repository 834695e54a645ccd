/*
 * Builds the settings for one request from the environment, with build-time defaults behind them.
 * The base address passes through checked_base and each time-out through timeout_from_environment,
 * after which the two time-outs are brought into line with each other.
 */
#include "fetcher/feed_settings.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

#ifndef NADREL_DEFAULT_FEED_BASE
#define NADREL_DEFAULT_FEED_BASE ""
#endif

namespace {

constexpr long default_connect_timeout_ms = 5000;
constexpr long default_total_timeout_ms = 15000;
constexpr long longest_timeout_ms = 600000;

// Only text is folded, so prefix must be given in lower case.
bool starts_with_ignoring_case(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

// The request path is appended to the base, so a query, a fragment or blanks would change what is
// asked for; such a base is refused rather than guessed at.
std::string checked_base(std::string_view base) {
    if (!starts_with_ignoring_case(base, "http://") && !starts_with_ignoring_case(base, "https://")) return {};
    for (char ch : base) {
        const auto c = static_cast<unsigned char>(ch);
        if (c <= 0x20 || c >= 0x7F || c == '?' || c == '#') return {};
    }
    while (!base.empty() && base.back() == '/') base.remove_suffix(1);
    if (base.ends_with(":")) return {};  // nothing after the scheme
    return std::string(base);
}

long timeout_from_environment(const char* name, long fallback) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') return fallback;
    const std::string_view view(text);
    long value = 0;
    const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value);
    // from_chars stops at the first character that does not fit, so "5000ms" leaves end short of
    // the text and gives the fallback, as do 0 and 600001.
    if (error != std::errc{} || end != view.data() + view.size() || value <= 0 || value > longest_timeout_ms) {
        return fallback;
    }
    return value;
}

}  // namespace

feed_settings current_feed_settings() {
    feed_settings settings;
    const char* base = std::getenv("NADREL_FEED_BASE");
    // Only an unset variable brings in the build-time address; one that is set but refused leaves
    // no feed.
    settings.feed_base_address = checked_base(base != nullptr ? base : NADREL_DEFAULT_FEED_BASE);
    settings.total_timeout_ms = timeout_from_environment("NADREL_TIMEOUT_MS", default_total_timeout_ms);
    settings.connect_timeout_ms = timeout_from_environment("NADREL_CONNECT_TIMEOUT_MS", default_connect_timeout_ms);
    if (settings.connect_timeout_ms > settings.total_timeout_ms)
        settings.connect_timeout_ms = settings.total_timeout_ms;
    return settings;
}

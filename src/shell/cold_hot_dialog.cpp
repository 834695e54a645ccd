/*
 * Fills a local rule field by field, so a conversion that throws leaves the caller's rule
 * unchanged.
 */
#include "shell/cold_hot_dialog.h"

#include "shell/text_numbers.h"

tlwr_rule read_cold_hot(const std::string& draws, const std::string& cold, const std::string& hot) {
    tlwr_rule r;
    r.window = text_to_int(trimmed(draws));
    r.cold_limit = text_to_int(trimmed(cold));
    r.hot_limit = text_to_int(trimmed(hot));
    return r;
}

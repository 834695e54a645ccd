/*
 * Turns the chosen mode and its combo texts into the settings entry of the current lottery type,
 * then has the working set rebuilt from that entry. Parsing comes first and writing last, so a bad
 * text leaves through an early return with nothing half stored.
 */
#include "charts/interval_view.h"

#include <optional>

#include "platform/errors.h"
#include "platform/messages.h"
#include "shell/text_numbers.h"
#include "store/settings.h"
#include "store/lottery_types.h"
#include "shell/work_set_view.h"

std::string interval_bad_number_text(const std::string& text) { return "“" + text + "”不是有效的整数。"; }

bool apply_interval_choice(const interval_choice& choice) {
    tcpdatainfotype& entry = cpdatainfo.types.at(cur_lottery_type);
    // Every text the mode reads is checked before anything is written.
    const auto checked = [](const std::string& text) {
        const std::optional<int32_t> v = optional_whole_number(text);
        if (!v) show_message(interval_bad_number_text(text));
        return v;
    };
    switch (choice.mode) {
    case interval_mode::none: entry.b_jgcl_style = 0; break;
    case interval_mode::periods: {
        // The offset is parsed only once the periods text has passed, so two bad texts give one
        // message, for the first.
        const std::optional<int32_t> periods = checked(choice.periods);
        if (!periods) return false;
        const std::optional<int32_t> offset = checked(choice.offset);
        if (!offset) return false;
        entry.b_jgcl_style = 1;
        entry.i_jgcl_qs = *periods;
        entry.i_jgcl_offset = *offset;
        break;
    }
    case interval_mode::issue_tail: {
        const std::optional<int32_t> tail = checked(choice.tail);
        if (!tail) return false;
        entry.b_jgcl_style = 2;
        entry.b_jgcl_qwh = *tail;
        break;
    }
    }
    // Reached by the none mode too, because lifting an earlier restriction also needs the rebuild.
    rebuild_view_and_context();
    return true;
}

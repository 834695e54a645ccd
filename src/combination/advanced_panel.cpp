/*
 * Fills the condition rows of zh_model from a GBK file of part names, changes them on the user's
 * actions and lists the ticked ones. A row's part name leads through adv_kinds to a builder kind,
 * and that kind to a dialog in adv_builder_dialogs, whose result is written back into the row.
 * Rows are addressed by index and looked up afresh for each action, since the vector that holds
 * them can be replaced.
 */
#include "combination/advanced_panel.h"

#include "combination/zh_model.h"
#include "platform/app_dir.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/text_codec.h"
#include "shell/memo_lines.h"
#include "store/named_registry.h"

namespace {

// Gives null for a row outside the list, which the callers treat as nothing to do. The pointer
// goes into the vector of parts, so it must not be kept across anything that may reload them.
tfuncpart_data* row_at(zh_model& m, int32_t row) {
    if (row < 0 || row >= m.funcparts().part_count()) return nullptr;
    return &m.funcparts().parts[static_cast<std::size_t>(row)];
}

// The file's text, or nothing when it cannot be read or is not GBK text.
std::optional<std::string> funcpart_text(const std::string& path) {
    if (!file_exists(path)) return std::nullopt;
    std::string bytes;
    try {
        bytes = read_file_bytes(path);
    } catch (const io_error&) {
        return std::nullopt;
    }
    std::string text = gbk_to_utf8(bytes);
    // Converting back to GBK must give the same bytes; if any byte was lost or replaced on the
    // way, the file is not taken as text. A NUL byte is refused even if it would survive the round
    // trip.
    if (bytes.find('\0') != std::string::npos || utf8_to_gbk(text) != bytes) return std::nullopt;
    return text;
}

}  // namespace

std::vector<std::string> parse_funcparts(std::string_view text) {
    std::vector<std::string> names;
    for (const std::string& line : memo_lines(std::string(text))) {
        // Tested before the push, so the list stops at exactly the capacity; blank lines count
        // towards it.
        if (static_cast<int32_t>(names.size()) == tfuncpart::capacity) break;
        names.push_back(trim_controls(line));
    }
    return names;
}

void loadfuncpart(zh_model& m) {
    const std::optional<std::string> text = funcpart_text(app_path(std::string(funcpart_file)));
    if (!text) {
        show_message(std::string(funcpart_missing_text));
        return;
    }
    // The new rows are built aside and then replace the old ones whole, so ticks, captions and
    // formulas of earlier rows do not carry over.
    std::vector<tfuncpart_data> parts;
    for (std::string& name : parse_funcparts(*text)) {
        tfuncpart_data& part = parts.emplace_back();
        part.part_name = std::move(name);
    }
    m.funcparts().parts = std::move(parts);
    m.notify(zh_changed::conditions);
}

void select_advanced_row(zh_model& m, int32_t row, bool ticked) {
    if (tfuncpart_data* p = row_at(m, row)) {
        p->selected = ticked;
        m.notify(zh_changed::conditions);
    }
}

void set_advanced_tolerance(zh_model& m, int32_t row, bool ticked) {
    if (tfuncpart_data* p = row_at(m, row)) p->tolerance = ticked;
}

void set_advanced_row(zh_model& m, int32_t row) {
    tfuncpart_data* p = row_at(m, row);
    if (!p) return;
    for (const adv_kind& kind : adv_kinds()) {
        // The name must equal the kind's name exactly. The first match ends the function on every
        // path, and a name that matches none falls out of the loop with nothing opened.
        if (kind.part_name != p->part_name) continue;
        const adv_builder_call* dialog = adv_builder_dialogs().find(kind.builder);
        if (!dialog) {
            note_unregistered_run("zh_builder", kind.dialog);
            return;
        }
        const std::optional<adv_condition> built = (*dialog)({.caption = p->text, .formula = p->formula});
        // No result from the dialog leaves the row's caption and formula as they were.
        if (!built) return;
        // The dialog may have run anything meanwhile; the row is looked up again.
        if (tfuncpart_data* same = row_at(m, row)) {
            same->text = built->caption;
            same->formula = built->formula;
            m.notify(zh_changed::conditions);
        }
        return;
    }
}

adv_builder_table& adv_builder_dialogs() {
    // Made on the first call, so it can be filled from anywhere without depending on the order in
    // which globals are initialised.
    static adv_builder_table dialogs;
    return dialogs;
}

const std::array<adv_kind, adv_builder_count>& adv_kinds() {
    static const std::array<adv_kind, adv_builder_count> kinds{{
        {"数据类型", adv_builder_kind::datastyle, "f_adv_datastyle"},
        {"定位匹配", adv_builder_kind::dwpp, "f_adv_dwpp"},
        {"自由匹配", adv_builder_kind::zypp, "f_adv_zypp"},
        {"二码过滤", adv_builder_kind::twomgl, "f_adv_2mgl"},
    }};
    return kinds;
}

std::vector<std::string> advanced_condition_lines(const zh_model& m) {
    std::vector<std::string> lines;
    // Numbers the ticked rows only: with the first and third rows ticked, the lines begin <1> and
    // <2>.
    int32_t j = 0;
    for (const tfuncpart_data& p : m.funcparts().parts) {
        if (!p.selected) continue;
        lines.push_back("<" + std::to_string(++j) + ">" + p.part_name + "：" + p.text +
                        (p.tolerance ? "（容错）" : ""));
    }
    return lines;
}

/*
 * Turns an analysed series into text, row by row from row 1, and writes it to a file the user
 * picks; a cancelled dialog or an empty name ends the export before the text is built.
 */
#include "indicators/indicator_value_export.h"

#include "platform/app_dir.h"
#include "platform/files.h"
#include "platform/messages.h"

std::string indicator_values_text(const analysed_series& s) {
    std::string text;
    // Only a size hint, 20 bytes a row; longer lines still fit.
    text.reserve(static_cast<std::size_t>(s.rows()) * 20);
    for (int32_t r = 1; r <= s.rows(); ++r) {
        text += std::to_string(s.issue(r));
        text += "    ";
        text += std::to_string(s.value(r));
        text += "\r\n";
    }
    return text;
}

std::optional<std::string> export_indicator_values(const analysed_series& s) {
    const std::optional<std::string> chosen =
        messages().choose_save_file("导出指标值", "指标值(*.txt)|*.txt", app_dir());
    if (!chosen || chosen->empty()) return std::nullopt;
    const std::string name = with_extension(*chosen, ".txt");
    write_file_atomic(name, indicator_values_text(s));
    return name;
}

/*
 * Supplies the default slot names and lays out placed numbers as design text.
 */
#include "trend/hns_dialogs.h"

std::array<std::string, 10> hns_save_default_slot_names() {
    static const char* const digits[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
    std::array<std::string, 10> names;
    for (std::size_t i = 0; i < names.size(); ++i) names[i] = std::string("内置行列式") + digits[i];
    return names;
}

std::string selfhns_design_text(const std::array<int32_t, 40>& placed, int32_t cells) {
    std::string text;
    for (int32_t line = 0; line < 4; ++line) {
        // A smaller size only shortens the lines: 12 cells give ten numbers, then two, then two
        // empty lines, so there are always four line ends.
        for (int32_t i = line * 10; i < line * 10 + 10 && i < cells; ++i) {
            const int32_t n = placed[static_cast<std::size_t>(i)];
            text += (n < 10 ? "0" : "") + std::to_string(n) + "  ";
        }
        text += "\r\n";
    }
    return text;
}

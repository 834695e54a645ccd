#include "fetcher/result_text.h"

std::optional<std::string> compose_result_text(std::string_view issue, std::string_view numbers,
                                               std::string_view time) {
    std::string text;
    text.reserve(issue.size() + numbers.size() + time.size() + 2);
    text.append(issue).append(" ").append(numbers).append(" ");
    if (text.size() > result_text_limit) return std::nullopt;
    std::size_t room = result_text_limit - text.size();
    if (time.size() > room) {
        // Back up to the start of a UTF-8 character so the cut leaves no broken sequence.
        while (room > 0 && (static_cast<unsigned char>(time[room]) & 0xC0) == 0x80) --room;
        time = time.substr(0, room);
    }
    text.append(time);
    return text;
}

/*
 * Keeps the two notice lists and moves both tickers by one step per tick. A tick measures the
 * current notice, advances tag, and answers what to draw and where. When a notice has left the
 * label, tag goes back to the entry position and the list moves on to its next item.
 */
#include "shell/ticker.h"

#include "platform/char_classes.h"
#include "platform/errors.h"

tnoticeinfo& notice_list1() {
    static tnoticeinfo value;
    return value;
}
tnoticeinfo& notice_list2() {
    static tnoticeinfo value;
    return value;
}

namespace {
// Wraps round: with 3 items, 2 is followed by 0. The test for an empty list avoids a division by
// zero.
void next_item(tnoticeinfo& list) { list.current = list.count > 0 ? (list.current + 1) % list.count : 0; }
}  // namespace

void add_notice(tnoticeinfo& list, const std::string& text, const std::string& link) {
    if (list.count < 0 || list.count >= notice_capacity) throw range_error("公告条数超出范围");
    list.items[static_cast<std::size_t>(list.count)] = {text, link};
    ++list.count;
}

void clear_notices(tnoticeinfo& list) {
    list.count = 0;
    list.current = 0;
}

void ensure_default_notices() {
    if (notice_list1().count == 0) {
        clear_notices(notice_list1());
        add_notice(notice_list1(), default_notice1, "");
    }
    if (notice_list2().count == 0) {
        clear_notices(notice_list2());
        add_notice(notice_list2(), default_notice2, "");
    }
}

// Repairs the index in the list itself. For an empty list it answers slot 0, which exists because
// the array has a fixed size.
const tnoticeinfodata& current_notice(tnoticeinfo& list) {
    if (list.current < 0 || list.current >= list.count) list.current = 0;
    return list.items[static_cast<std::size_t>(list.current)];
}

bool is_openable_link(const std::string& link) {
    std::size_t host = 0;
    if (starts_with_ignoring_case(link, "http://"))
        host = 7;
    else if (starts_with_ignoring_case(link, "https://"))
        host = 8;
    else
        return false;
    if (host >= link.size() || link[host] == '/') return false;
    for (const char c : link) {
        // Without the cast, bytes of non-ASCII characters could be negative and would be refused
        // as control characters.
        const auto u = static_cast<unsigned char>(c);
        if (u <= 32 || u == 127) return false;
    }
    return true;
}

ticker_draw rolling_ticker::tick(tnoticeinfo& list, int label_width, int label_height, const text_measure& measure) {
    ticker_draw d;
    const text_extent s = measure(current_notice(list).text);
    // Taken after current_notice has repaired the index and before next_item moves it, so the last
    // tick still draws the old item.
    d.index = list.current;
    if (ticker_sideways == 1) {
        --tag;
        d.x = tag;
        d.y = 1;
        // A text 300 wide starts at 0 and has passed at -301, after 301 ticks.
        if (tag < -s.width) {
            ticker_sideways = 0;
            tag = -label_height;
            next_item(list);
        }
        return d;
    }
    // Any offset but 0 is rolling: from -20 the item needs 20 ticks to reach 0, where the rest is
    // counted. Setting tag to 1 after the rest starts the roll out.
    if (tag != 0) {
        ++tag;
    } else if (++ticker_pause >= rest_ticks) {
        ticker_pause = 0;
        if (s.width > label_width)
            ticker_sideways = 1;
        else
            tag = 1;
    }
    d.x = 1;
    d.y = tag;
    if (tag > s.height) {
        tag = -label_height;
        next_item(list);
    }
    return d;
}

ticker_draw marquee_ticker::tick(tnoticeinfo& list, int label_width, const text_measure& measure) {
    ticker_draw d;
    const text_extent s = measure(current_notice(list).text);
    d.index = list.current;
    --tag;
    d.x = tag;
    d.y = 1;
    // With a label 200 wide and a text 300 wide, an item entering at 200 takes 501 ticks to reach
    // -301.
    if (tag < -s.width) {
        tag = label_width;
        next_item(list);
    }
    return d;
}

#pragma once
// The two notice tickers of the main window: the notice lists the server information fills, and
// the per-tick movement of both tickers. The widgets only measure and draw what tick() answers.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

constexpr int notice_capacity = 50;

struct tnoticeinfodata {
    std::string text;
    std::string link;
};

struct tnoticeinfo {
    int32_t count = 0;    // 0..50
    int32_t current = 0;  // the item on show
    std::array<tnoticeinfodata, notice_capacity> items;
};

tnoticeinfo& notice_list1();  // the first ticker, in the notice panel
tnoticeinfo& notice_list2();  // the second ticker, the marquee

inline constexpr const char* default_notice1 = "欢迎使用本软件";
inline constexpr const char* default_notice2 = "祝各位彩民朋友心想事成,万事如意!";

// Appends a notice; range_error when the list already holds 50.
void add_notice(tnoticeinfo& list, const std::string& text, const std::string& link);
void clear_notices(tnoticeinfo& list);
// An empty list gets its default notice (empty link); called on every tick.
void ensure_default_notices();
// The item on show. A current index left beyond the list by a refill starts again at item 0.
const tnoticeinfodata& current_notice(tnoticeinfo& list);

// Only web addresses are opened from a ticker: the links come from a server over plain HTTP, and
// anything else (a local file, a program, another scheme) could run content on this machine.
// True for "http://" or "https://" (any case) followed by a host and no blank or control character.
bool is_openable_link(const std::string& link);

struct text_extent {
    int width = 0;
    int height = 0;
};
// Size of a text in the ticker label's own font.
using text_measure = std::function<text_extent(const std::string&)>;

// What a tick draws: item `index` of the list at (x, y) of the label, after filling the label.
struct ticker_draw {
    int index = 0;
    int x = 0;
    int y = 0;
};

// The first ticker: an item rolls in from above one pixel a tick, rests 400 ticks at the top, then
// rolls out downwards, or, when it is wider than the label, scrolls left until it has passed.
struct rolling_ticker {
    static constexpr int rest_ticks = 400;

    int32_t tag = 0;           // vertical offset while rolling, horizontal while scrolling
    int32_t ticker_pause = 0;  // ticks the item has rested
    uint8_t ticker_sideways = 0;

    void reset() { ticker_pause = 0, ticker_sideways = 0; }
    // After the notice panel was resized: the next item enters from above the label.
    void restart(int label_height) { tag = -label_height; }
    ticker_draw tick(tnoticeinfo& list, int label_width, int label_height, const text_measure& measure);
};

// The second ticker: a continuous right-to-left marquee; each item enters at the right edge when
// the previous one has left on the left.
struct marquee_ticker {
    int32_t tag = 0;  // horizontal offset
    ticker_draw tick(tnoticeinfo& list, int label_width, const text_measure& measure);
};

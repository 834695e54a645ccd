#pragma once
// The five notification messages the windows send each other. They carry no data: a receiver reads
// the shared state as it is when the message arrives. The numbers are the user-range window
// message numbers the program has always used (WM_USER + 10 .. + 14).

constexpr int msg_draws_changed = 1034;       // the draw data or the data view changed
constexpr int msg_lottery_changed = 1035;     // the per-type configuration changed
constexpr int msg_settings_loaded = 1036;     // the per-play-way collections were reloaded
constexpr int msg_indicators_changed = 1037;  // the user's own indicator sets changed
constexpr int msg_new_draw = 1038;            // the draw poll found a newer draw (main window only)

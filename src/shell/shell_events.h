#pragma once
// Events the shell publishes on program_events() (platform/typed_events.h) for whichever
// subsystem keeps something that depends on them.

// The chart options in the settings apply (the main window was shown, or the options were
// accepted): every chart window takes them over.
struct chart_settings_changed {};

// "载入用户配置" unpacked a profile: after the settings, indicator sets and default chart grids are
// loaded again, and before the cold/warm/hot settings, a window that keeps files of its own in the
// profile's folder reads them again.
struct profile_unpacked {};

#pragma once
// Until the settings window "设置" (f_set) is there, its page holds only the tab "警报设置" with the
// alarm page, so that the menu entry "设置" reaches the alarm editor as it will in the full window.
// The settings window replaces this registration and embeds alarm_settings_page as its first tab.
void register_alarm_settings_stand_in();

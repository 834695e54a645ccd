#pragma once
// The second-zone pages of the combination window (蓝号过滤, 副区过滤, 双区匹配), their resets and
// the bet list's 对奖, plugged into the window's frame.
void install_extra_zone_pages();

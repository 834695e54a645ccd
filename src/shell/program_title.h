#pragma once
// The application's title: the task-bar text and the caption of the default error box.
inline constexpr const char* program_title = "Orvanta 彩票分析";

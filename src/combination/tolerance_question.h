#pragma once
// The question every transfer of a prediction to a condition of the combination window asks
// before it adds the condition: "是否进行容错?" under "容错选择", No the default. A tolerant
// condition may fail for a candidate within the window's total tolerance.
inline constexpr const char* tolerance_question_text = "是否进行容错?";
inline constexpr const char* tolerance_question_caption = "容错选择";

// True for Yes.
bool ask_tolerance();

#pragma once
// The eleven functions of the prediction-formula language and the omission counts of a formula.
// Every argument and every counted formula is evaluated by a fresh interpreter of its own, so all
// of this may run while the shared interpreter is itself in the middle of a formula.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

enum class tgs_function : uint8_t { max, min, mid, abs, getylz, getzf, getylzzf, getzb, getzfylz, if_, ref };

// The function of that exact name (case-sensitive), if any.
std::optional<tgs_function> find_tgs_function(std::string_view name);

// Where the call's closing bracket lies in the text after its "(": the first ")" at which the
// count of ")" minus the count of "(" becomes 1. npos when there is none.
std::size_t find_call_end(std::string_view rest);

// The value of a call whose argument text (between the brackets) is body. Arguments are split at
// every comma, nested brackets or not. An argument's value is whatever its interpreter wrote,
// success or not; one that wrote nothing counts as the function's starting value (-1 for max,
// 999999 for min, 0 otherwise), so it changes neither max nor min.
int32_t evaluate_tgs_function(tgs_function f, std::string_view body);

// v := the formula on the current draw; walking back from the previous draw, the draws passed
// before the latest one on which the formula had v again (all earlier draws when none; 0 on the
// first draw). Values are taken whatever the interpreter's success flag says.
int32_t formula_omission(std::string_view formula);

// |formula_omission on the current draw - on the previous draw|; the previous one is 0 on the
// first draw.
int32_t formula_omission_change(std::string_view formula);

// formula_omission of "getzf(" + code + ")": how long the amplitude of the code has not repeated.
int32_t formula_amplitude_omission(std::string_view code);

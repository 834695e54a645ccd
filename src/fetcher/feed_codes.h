#pragma once
// Which results feed belongs to which lottery type.
#include <string_view>

// The feed's code for a lottery type's name (UTF-8, compared byte for byte), or an empty view when
// the type has no feed.
std::string_view feed_code_for(std::string_view lottery_name);

#pragma once
// Uses std::string without including <string>: compiles only after something else included it.
std::string name_of(int issue);

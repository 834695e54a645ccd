#pragma once
// The repository's sources as text, for the tests that check who may call what.
#include <string>
#include <vector>

// The files below src/ (.cpp and .h) whose text holds `name` and matches the regular expression
// `pattern`, relative to src/, sorted.
std::vector<std::string> files_naming(const std::string& name, const std::string& pattern);

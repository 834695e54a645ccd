#pragma once
// Which source files name something: the tests that keep one door to a routine list its callers.
#include <string>
#include <vector>

// The .cpp and .h files below src/ where `pattern` (a regular expression around the name) matches,
// relative to src/, sorted. `name` is looked for first: the expression is slow over every file.
std::vector<std::string> files_naming(const std::string& name, const std::string& pattern);

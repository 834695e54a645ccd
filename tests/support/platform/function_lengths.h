#pragma once
// The lengths of the function bodies in a source file: the tests that keep the window builders
// short read them.
#include <string>
#include <vector>

struct function_length {
    std::string file;       // relative to src/
    int first_line = 0;     // the line of the opening brace
    int lines = 0;          // from the opening to the closing brace
    std::string signature;  // the text before the opening brace, on its line
};

// The function bodies of more than `limit` lines in one file's text (named `file` in the result).
std::vector<function_length> function_bodies_longer_than(const std::string& file, const std::string& text, int limit);
// Every function body of more than `limit` lines in the .cpp files of the folders src/*/ui/, longest
// first. Comments, strings and character literals are skipped; a body is a brace block at file or
// class level whose text before it ends with ')' or a trailing specifier (const, override, ...).
std::vector<function_length> window_functions_longer_than(int limit);

#pragma once
// Looking an indicator up in the indicator sets, by code or by caption.
#include <string>

// Searches the system sets in order, then the own sets. In each set the first entry with that
// code gives a caption; the first set whose caption is not empty gives the caption and its own
// name, and the answer is true. Otherwise both texts are empty and the answer is false.
bool find_indicator_by_code(const std::string& code, std::string& caption, std::string& set_name);
// The same search by caption, giving the code.
bool find_indicator_by_caption(const std::string& caption, std::string& code, std::string& set_name);

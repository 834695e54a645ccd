#pragma once
// The program folder: the folder of the executable, with a trailing '/'. Every data path is built
// on it ("database/", "save/", "pic/", "sound/", "updt/").
#include <string>

const std::string& app_dir();
// Points app_dir at another folder (tests, or a program folder chosen at start). A trailing '/'
// is added when missing.
void set_app_dir(const std::string& folder);
// app_dir + relative, with any '\' of a stored relative path turned into '/'.
std::string app_path(const std::string& relative);

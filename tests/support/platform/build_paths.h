#pragma once
// Folders and files of this build and source tree that tests read. They are compiled into one
// source file only, so the other test objects do not carry absolute paths and the compiler cache
// serves them to a clone in any folder.
#include <string>

// The real draw histories (tests/data of the source tree).
std::string test_data_folder();
// The build folder, where the files that ship in the program folder are copied.
std::string program_build_folder();
// The source tree.
std::string source_folder();
// program/ of the source tree: the files that ship in the program folder.
std::string shipped_files_folder();
// The stand-in for libnadrel.so with the same export, and the real library.
std::string fake_nadrel_library();
std::string nadrel_library();

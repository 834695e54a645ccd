/*
 * Hands out paths that the build passes in as macros, each as a new string made from a
 * compile-time constant.
 */
#include "support/platform/build_paths.h"

std::string test_data_folder() { return ORVANTA_TEST_DATA; }
std::string program_build_folder() { return ORVANTA_PROGRAM_FOLDER; }
std::string source_folder() { return ORVANTA_SOURCE_FOLDER; }
std::string shipped_files_folder() { return ORVANTA_SHIPPED_FILES; }
std::string fake_nadrel_library() { return FAKE_NADREL_PATH; }
std::string nadrel_library() { return NADREL_PATH; }

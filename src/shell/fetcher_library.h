#pragma once
// libnadrel.so, the results-feed fetcher the draw poll asks. It is loaded by absolute path from the
// program folder only, and only when no other user can have changed the file: whatever it holds runs
// inside the program.
#include <string>

#include "fetcher/nadrel_api.h"

// app_dir + "database/libnadrel.so"
std::string fetcher_library_path();

enum class library_check {
    trusted,
    missing,             // no such file (skipped quietly, as a missing library always was)
    not_a_file,          // a folder, a device, ...
    writable_by_others,  // group or others may write it
    foreign_owner,       // owned by neither this user nor root
};
library_check check_library_file(const std::string& path);

struct fetcher_binding {
    create_dll_form_fn entry = nullptr;  // null: not loaded (see check) or no export "CreateDLLForm"
    library_check check = library_check::missing;
};
// Checks, loads and binds the library. A loaded library stays loaded until the program ends; a
// later call with the same path gets the same module again. Safe to call from any thread.
fetcher_binding bind_fetcher_library(const std::string& absolute_path);

#include "shell/fetcher_library.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/app_dir.h"

std::string fetcher_library_path() { return app_path("database/libnadrel.so"); }

library_check check_library_file(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return library_check::missing;
    if (!S_ISREG(info.st_mode)) return library_check::not_a_file;
    if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0) return library_check::writable_by_others;
    if (info.st_uid != ::geteuid() && info.st_uid != 0) return library_check::foreign_owner;
    return library_check::trusted;
}

fetcher_binding bind_fetcher_library(const std::string& absolute_path) {
    fetcher_binding binding;
    // Only an absolute path: a bare name would make dlopen search the library path.
    if (absolute_path.empty() || absolute_path.front() != '/') return binding;
    binding.check = check_library_file(absolute_path);
    if (binding.check != library_check::trusted) return binding;
    void* module = ::dlopen(absolute_path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) return binding;
    // The handle is kept on purpose: the module stays loaded for the rest of the run.
    binding.entry = reinterpret_cast<create_dll_form_fn>(::dlsym(module, NADREL_ENTRY_NAME));
    return binding;
}

#include "combination/zh_desktop.h"

#include <filesystem>

zh_desktop_slots& zh_desktop() {
    static zh_desktop_slots slots;
    return slots;
}

std::string current_folder() {
    std::error_code ec;
    const auto p = std::filesystem::current_path(ec);
    return ec ? std::string() : p.string();
}

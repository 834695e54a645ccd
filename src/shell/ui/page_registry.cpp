/*
 * Holds the page factories by name in one registry, created at first use.
 */
#include "shell/ui/page_registry.h"

named_registry<page_factory>& page_windows() {
    static named_registry<page_factory> pages("page");
    return pages;
}

void register_page_factory(std::string_view name, page_factory factory) {
    page_windows().add(name, std::move(factory));
}

// A window's constructor or builder stays short enough to read: a long one is split into named
// builders of one panel each.
#include <gtest/gtest.h>

#include <string>

#include "support/platform/function_lengths.h"

TEST(window_builders, no_function_in_the_widget_layers_is_longer_than_120_lines) {
    std::string found;
    for (const function_length& f : window_functions_longer_than(120))
        found += f.file + ":" + std::to_string(f.first_line) + " (" + std::to_string(f.lines) + " lines) " +
                 f.signature + "\n";
    EXPECT_EQ(found, "");
}

// The scan counts a body however its braces are written, and is not fooled by braces in
// comments, strings, lambdas or control statements.
TEST(window_builders, the_scan_finds_long_bodies_and_only_those) {
    auto body = [](int lines) { return std::string(static_cast<std::size_t>(lines), '\n'); };
    const std::string text = "void short_one() {" + body(5) + "}\n" +
                             "Tf_x::Tf_x(QWidget* owner) : QWidget(owner) {\n"
                             "    auto f = [] { return 1; };  // } not a close\n"
                             "    const char* s = \"}}\";\n"
                             "    if (f()) {" +
                             body(4) + "    }\n" + body(6) + "}\n" + "int Tf_x::count() const\n{" + body(9) + "}\n";
    const std::vector<function_length> found = function_bodies_longer_than("x.cpp", text, 8);
    ASSERT_EQ(found.size(), 2U);
    EXPECT_EQ(found[0].signature, "Tf_x::Tf_x(QWidget* owner) : QWidget(owner) {");
    EXPECT_EQ(found[0].lines, 14);
    EXPECT_EQ(found[1].first_line, 23);
    EXPECT_EQ(found[1].lines, 9);
}

// The indicator registry declares each indicator once; the fixed-code table, the catalogue and the
// identifier table are exactly its entries of each kind.
#include "formula/codes/indicator_registry.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "formula/codes/indicator_catalogue.h"
#include "formula/codes/indicator_codes.h"
#include "formula/identifier_table.h"

namespace {

TEST(indicator_registry, each_indicator_once_and_the_three_tables_are_its_views) {
    std::set<std::string_view> codes;
    std::size_t by_code = 0, identifiers = 0, named = 0, both = 0;
    for (const indicator_entry& e : indicator_registry) {
        EXPECT_TRUE(codes.insert(e.code).second) << e.code << " declared twice";
        // Something that can be evaluated has a function; a name alone has none.
        EXPECT_EQ(e.fn != nullptr, e.uses != name_only) << e.code;
        EXPECT_TRUE(e.uses != name_only || e.in_catalogue()) << e.code << " is known nowhere";
        EXPECT_EQ(find_fixed_indicator(e.code), e.is_code() ? e.fn : nullptr) << e.code;
        EXPECT_EQ(find_formula_identifier(e.code), e.is_identifier() ? e.fn : nullptr) << e.code;
        by_code += e.is_code();
        identifiers += e.is_identifier();
        named += e.in_catalogue();
        both += e.is_code() && e.is_identifier();
    }
    EXPECT_EQ(by_code, 188u);
    EXPECT_EQ(identifiers, 122u);
    EXPECT_EQ(named, 239u);
    EXPECT_EQ(both, 86u);
    EXPECT_EQ(fixed_indicators().size(), by_code);
    EXPECT_EQ(formula_identifiers().size(), identifiers);

    // The catalogue keeps the registry's order, which is the order pickers list it in.
    auto entry = indicator_registry.begin();
    for (const catalogue_entry& c : indicator_catalogue()) {
        while (!entry->in_catalogue()) ++entry;
        EXPECT_EQ(c.code, entry->code);
        EXPECT_EQ(c.display_name, entry->display_name);
        EXPECT_EQ(c.low.kind, entry->low.kind);
        EXPECT_EQ(c.low.value, entry->low.value);
        EXPECT_EQ(c.high.kind, entry->high.kind);
        EXPECT_EQ(c.high.value, entry->high.value);
        ++entry;
    }
    EXPECT_EQ(indicator_catalogue().front().code, "xh21");
    EXPECT_EQ(indicator_catalogue().back().code, "z_ylhzzf");
}

}  // namespace

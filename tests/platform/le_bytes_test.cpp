#include "platform/le_bytes.h"

#include <gtest/gtest.h>

#include <string>

// The record files keep their fields low byte first, whatever the machine; a negative value
// keeps its sign through the round trip.
TEST(le_bytes, a_byte_string_field_is_low_byte_first_and_reads_back_at_its_offset) {
    std::string bytes = "x";
    append_le_i32(bytes, 0x01020304);
    append_le_i32(bytes, -2);
    EXPECT_EQ(bytes, std::string("x\x04\x03\x02\x01\xfe\xff\xff\xff", 9));
    EXPECT_EQ(get_le_i32(bytes, 1), 0x01020304);
    EXPECT_EQ(get_le_i32(bytes, 5), -2);
}

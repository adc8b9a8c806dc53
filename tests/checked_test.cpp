/*
 * Checks that stepping past either end of 16 bits, or indexing outside an array, ends the process
 * with a message instead of carrying on.
 */
#include "toolkit/checked.h"

#include <gtest/gtest.h>

TEST(CheckedDeathTest, LeavingSixteenBitsEndsTheProcess) {
    toolkit::Int16 high = 32766;
    toolkit::Int16 low = -32767;
    EXPECT_EQ(++high, 32767);
    EXPECT_EQ(--low, -32768);
    EXPECT_DEATH(++high, "Overflow");
    EXPECT_DEATH(--low, "Overflow");
}

TEST(CheckedDeathTest, LeavingAnArrayEndsTheProcess) {
    toolkit::CheckedArray<int, 112> array;
    EXPECT_EQ(array[111], 0);
    EXPECT_DEATH(array[112], "out of range");
    EXPECT_DEATH(array[-1], "out of range");
}

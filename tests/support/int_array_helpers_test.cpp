// Tests of the element-wise arithmetic on parts of int arrays.
#include "support/int_array_helpers.h"

#include <gtest/gtest.h>

#include <vector>

namespace support {
namespace {

using Ints = std::vector<int>;

TEST(IntArrayHelpers, TouchOnlyTheGivenRange) {
    Ints a = {9, 10, 20, 30, 9};
    // The arguments after the array are the operand, the number of elements and the first index,
    // so this divides elements 1 to 3 by 10. The steps build on each other, and the outer nines
    // show any write outside the range.
    divideElements(a, 10, 3, 1);
    EXPECT_EQ(a, (Ints{9, 1, 2, 3, 9}));
    addToElements(a, 5, 2, 2);
    EXPECT_EQ(a, (Ints{9, 1, 7, 8, 9}));
    multiplyElements(a, 3, 2, 0);
    EXPECT_EQ(a, (Ints{27, 3, 7, 8, 9}));
    shiftLeftElements(a, 4, 1, 4);
    EXPECT_EQ(a, (Ints{27, 3, 7, 8, 144}));
}

TEST(IntArrayHelpers, AddElementsLinesUpBothOffsets) {
    Ints a = {1, 1, 1, 1};
    const Ints b = {100, 200, 300, 400};
    // Two elements are added, from b[2] onto a[1] and from b[3] onto a[2], which gives 1 + 300 and
    // 1 + 400.
    addElements(a, b, 2, 1, 2);
    EXPECT_EQ(a, (Ints{1, 301, 401, 1}));
}

TEST(IntArrayHelpers, MaxElementLooksOnlyAtTheRange) {
    const Ints a = {99, -5, -2, -9, 99};
    // All values in the range are negative, so a search that started from 0 would answer 0 instead
    // of -2.
    EXPECT_EQ(maxElement(a, 3, 1), -2);
    EXPECT_EQ(maxElement(a, 1, 3), -9);
}

TEST(IntArrayHelpers, DivisionTruncatesTowardZero) {
    Ints a = {-7, 7};
    // An arithmetic shift in place of the division would round down and give -4 for -7.
    divideElements(a, 2, 2, 0);
    EXPECT_EQ(a, (Ints{-3, 3}));
}

TEST(IntArrayHelpers, ShiftRightIsLogical) {
    Ints a = {-1, static_cast<int>(0x80000000u), 256};
    // Zeros come in from the left even for negative values: 0xFFFFFFFF shifted by 4 becomes
    // 0x0FFFFFFF, not -1.
    shiftRightElements(a, 4, 3, 0);
    EXPECT_EQ(a, (Ints{0x0FFFFFFF, 0x08000000, 16}));
}

} // namespace
} // namespace support

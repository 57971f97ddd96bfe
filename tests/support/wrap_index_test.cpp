// Tests of the index wrapped round a ring of levels, blocks or slots.
#include "common/case_names.h"
#include "support/wrap_index.h"

#include <gtest/gtest.h>

#include <string>

namespace support {
namespace {

// Runs wrapIndex over a table of value, modulus and expected result, one test per row. Negative
// values must wrap upwards: a bare % would give -1 for both -1 and -13 with modulus 12, where 11
// is wanted.
struct WrapCase {
    int value;
    int modulus;
    int expected;
};

class WrapIndexTest : public testing::TestWithParam<WrapCase> {};

TEST_P(WrapIndexTest, LandsInsideTheRange) {
    EXPECT_EQ(wrapIndex(GetParam().value, GetParam().modulus), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Values, WrapIndexTest,
                         testing::Values(WrapCase{-1, 12, 11}, WrapCase{12, 12, 0},
                                         WrapCase{0, 12, 0}, WrapCase{11, 12, 11},
                                         WrapCase{-12, 12, 0}, WrapCase{-13, 12, 11},
                                         WrapCase{25, 12, 1}, WrapCase{5, 1, 0}),
                         [](const testing::TestParamInfo<WrapCase>& info) {
                             // gtest takes only letters, digits and underscores in a case name, so
                             // -13 cannot go in as printed.
                             return test_names::identifier(info.param.value) + "Mod" +
                                    std::to_string(info.param.modulus);
                         });

} // namespace
} // namespace support

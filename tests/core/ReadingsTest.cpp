/*
 * Checks that DigitSum adds the digits of "1999" up to 28, that is 1 + 9 + 9 + 9.
 */
#include "readings/Numbers.h"

#include <gtest/gtest.h>

namespace tessivar {
namespace {

TEST(DigitSum, SumsOnlyDecimalDigits) { EXPECT_EQ(DigitSum("1999"), 28); }

} // namespace
} // namespace tessivar

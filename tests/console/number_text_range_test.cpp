// Numbers at the ends of the range print like any other (negating the
// smallest one would overflow).
#include <climits>

#include <gtest/gtest.h>

#include "console/screen.h"

namespace lumora {
namespace {

TEST(NumberTextRange, TheLargestAndSmallestNumbersPrintWhole) {
  EXPECT_EQ(NumberText(LLONG_MAX), " 9223372036854775807");
  EXPECT_EQ(NumberText(LLONG_MIN), "-9223372036854775808");
  EXPECT_EQ(NumberText(LLONG_MIN + 1), "-9223372036854775807");
}

}  // namespace
}  // namespace lumora

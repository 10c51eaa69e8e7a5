// The integers and rationals of the exact path: machine-word access and arithmetic at the edges
// of 64 bits, where a fast path and the general one meet.
#include "exact/number.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace conic::exact {
namespace {

constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();

TEST(AsInt64Test, FitsExactlyTheSignedWordRange) {
  EXPECT_EQ(AsInt64(Integer(0)), 0);
  EXPECT_EQ(AsInt64(Integer(-7)), -7);
  EXPECT_EQ(AsInt64(Integer(kMax)), kMax);
  EXPECT_EQ(AsInt64(Integer(kMin)), kMin);
  EXPECT_EQ(AsInt64(Integer(kMax) + 1), std::nullopt);
  EXPECT_EQ(AsInt64(Integer(kMin) - 1), std::nullopt);
  EXPECT_EQ(AsInt64(Integer(UINT64_MAX)), std::nullopt);
  EXPECT_EQ(AsInt64(-Integer(UINT64_MAX)), std::nullopt);
  EXPECT_EQ(AsInt64(Integer(1) << 64), std::nullopt);
}

}  // namespace
}  // namespace conic::exact

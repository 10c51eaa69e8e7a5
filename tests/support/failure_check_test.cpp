// The failure check itself: it passes only on the exact status and line.
#include "support/failure_check.h"

#include <gtest/gtest.h>

namespace conic::testing {
namespace {

TEST(FailureCheck, PassesOnTheExactStatusAndLine) {
  EXPECT_FAILURE(throw Failure(3, "conic: x"), 3, "conic: x");
  EXPECT_TRUE(FailsWith(
      "", [] { throw RuntimeError(kReadFailed, "here"); }, kReadFailed,
      "Runtime error 100 at here."));
}

TEST(FailureCheck, FailsOnAnotherStatusAnotherLineOrNoFailure) {
  EXPECT_FALSE(FailsWith(
      "", [] { throw Failure(3, "conic: x"); }, 2, "conic: x"));
  EXPECT_FALSE(FailsWith(
      "", [] { throw Failure(3, "conic: x"); }, 3, "conic: y"));
  EXPECT_FALSE(FailsWith(
      "", [] {}, 3, "conic: x"));
}

}  // namespace
}  // namespace conic::testing

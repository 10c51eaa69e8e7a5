// EXPECT_FAILURE(statement, status, line): the statement ends the program's way, with a
// conic::Failure of exactly this exit status and this line (what the user is shown). In place of
// hand-written try blocks; anything else thrown escapes to gtest as an error of its own.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/failure.h"

namespace conic::testing {

template <typename Statement>
::testing::AssertionResult FailsWith(const char* text, Statement&& statement, int status,
                                     const std::string& line) {
  try {
    statement();
  } catch (const Failure& failure) {
    if (failure.status() == status && failure.what() == line) {
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << text << " failed with status " << failure.status() << " and \"" << failure.what()
           << "\"; expected status " << status << " and \"" << line << "\"";
  }
  return ::testing::AssertionFailure()
         << text << " did not fail; expected status " << status << " and \"" << line << "\"";
}

}  // namespace conic::testing

#define EXPECT_FAILURE(statement, status, line) \
  EXPECT_TRUE(::conic::testing::FailsWith(      \
      #statement, [&] { statement; }, (status), (line)))

#include "platform/native/runtime_library.h"

#include <gtest/gtest.h>

#include <cstring>
#include <unistd.h>

namespace conic {
namespace {

// The C library is loaded in every process: its table binds and calls through.
struct CLibrary {
  CONIC_TABLE_MEMBER(strlen)
  CONIC_TABLE_MEMBER(getpid)
};

// A table one of whose names the library lacks.
struct Lacking {
  decltype(&::strlen) strlen = nullptr;
  decltype(&::strlen) missing = nullptr;
};

TEST(LoadTable, BindsEveryFunctionOrGivesNothing) {
  const CLibrary* c = LoadTable<CLibrary>("libc.so.6", [](auto& table, const auto& bind) {
    CONIC_TABLE_BIND(strlen)
    CONIC_TABLE_BIND(getpid)
  });
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->strlen("conic"), 5u);
  EXPECT_EQ(c->getpid(), ::getpid());

  EXPECT_EQ(LoadTable<Lacking>("libc.so.6",
                               [](auto& table, const auto& bind) {
                                 bind(table.strlen, "strlen");
                                 bind(table.missing, "conic_no_such_function");
                               }),
            nullptr);
  int called = 0;
  EXPECT_EQ(LoadTable<CLibrary>("libconic-no-such-library.so.1",
                                [&called](auto&, const auto&) { ++called; }),
            nullptr);
  EXPECT_EQ(called, 0) << "nothing to bind in a library that is not there";
}

}  // namespace
}  // namespace conic

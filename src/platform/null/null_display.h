// The null display: shows nothing, and its key wait returns at once, so the screen a run drew
// stays in its ScreenGraphics to be looked at. With kCannotOpen it is a machine without any
// display. For the tests, benchmarks, fuzzers and sweeps.
#pragma once

#include "seams/display.h"

namespace conic {

class NullDisplay : public Display {
 public:
  enum class Opening { kOpens, kCannotOpen };

  explicit NullDisplay(Opening opening = Opening::kOpens) : opening_(opening) {}

  bool Open() override { return opening_ == Opening::kOpens; }
  void Show(const Screen& /*screen*/) override {}
  void WaitKey() override {}
  void Close() override {}

 private:
  Opening opening_;
};

}  // namespace conic

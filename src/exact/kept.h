// The last few results of a pure function, for a cache the caller keeps per thread
// (thread_local): the values of one solution share a field and a few radicands, so the same
// roots come back within it. A cache earns its place by its gain on the solve benchmark, noted
// where it is declared. Internal to src/exact.
#pragma once

#include <cstddef>

namespace conic::exact {

template <class Key, class Value, std::size_t N = 1>
class Kept {
 public:
  // The value for `key`: make() unless `key` is one of the last N asked for.
  template <class Make>
  const Value& Get(const Key& key, Make make) {
    for (std::size_t i = 0; i < filled_; ++i) {
      if (keys_[i] == key) return values_[i];
    }
    const std::size_t i = next_;
    next_ = (next_ + 1) % N;
    if (filled_ < N) ++filled_;
    values_[i] = make();
    keys_[i] = key;
    return values_[i];
  }

 private:
  Key keys_[N]{};
  Value values_[N]{};
  std::size_t filled_ = 0, next_ = 0;
};

}  // namespace conic::exact

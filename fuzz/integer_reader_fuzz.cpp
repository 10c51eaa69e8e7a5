// Fuzzes the integer reader against a second, independent reading of the same bytes: every read
// must give the same value or the same failure, and leave the input at the same place.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "core/failure.h"
#include "input/integer_input.h"

namespace {

class BufferSource : public conic::ByteSource {
 public:
  explicit BufferSource(std::string_view bytes) : bytes_(bytes) {}
  int Next() override {
    if (position_ >= bytes_.size()) return -1;
    return static_cast<unsigned char>(bytes_[position_++]);
  }
  size_t position() const { return position_; }

 private:
  std::string_view bytes_;
  size_t position_ = 0;
};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// What one answer token is worth: a sign, then decimal digits or "$" and hex digits, in int32.
std::optional<int32_t> Reference(std::string_view token) {
  bool negative = false;
  if (!token.empty() && (token[0] == '+' || token[0] == '-')) {
    negative = token[0] == '-';
    token.remove_prefix(1);
  }
  int base = 10;
  if (!token.empty() && token[0] == '$') {
    base = 16;
    token.remove_prefix(1);
  }
  if (token.empty()) return std::nullopt;
  uint64_t magnitude = 0;
  const auto [end, error] =
      std::from_chars(token.data(), token.data() + token.size(), magnitude, base);
  if (error != std::errc() || end != token.data() + token.size()) return std::nullopt;
  if (magnitude > (negative ? 2147483648ULL : 2147483647ULL)) return std::nullopt;
  return static_cast<int32_t>(negative ? -static_cast<int64_t>(magnitude)
                                       : static_cast<int64_t>(magnitude));
}

struct Outcome {
  int status = 0;  // 0 for a value, else the failure's exit status
  int32_t value = 0;
  size_t position = 0;
};

// One answer the plain way: skip blanks, take the token, drop the rest of its line.
Outcome ReadByReference(std::string_view bytes, size_t position) {
  while (position < bytes.size() && IsBlank(bytes[position])) ++position;
  if (position >= bytes.size()) return {conic::kReadFailed, 0, position};
  const size_t start = position;
  while (position < bytes.size() && !IsBlank(bytes[position])) ++position;
  const std::string_view token = bytes.substr(start, position - start);
  while (position < bytes.size() && bytes[position] != '\n') ++position;
  if (position < bytes.size()) ++position;  // the line end itself is consumed too
  const std::optional<int32_t> value = Reference(token);
  if (!value) return {conic::kNotAnInteger, 0, position};
  return {0, *value, position};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  BufferSource source(bytes);
  size_t position = 0;
  for (;;) {
    const Outcome expected = ReadByReference(bytes, position);
    Outcome actual;
    try {
      actual.value = conic::ReadIntegerFrom(source);
    } catch (const conic::RuntimeError& error) {
      actual.status = error.code();
    }
    actual.position = source.position();
    if (actual.status != expected.status || actual.value != expected.value ||
        actual.position != expected.position) {
      std::abort();  // the two readings disagree on this input
    }
    if (actual.status == conic::kReadFailed) return 0;
    position = actual.position;
  }
}

#include "support/golden.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

#include "platform/native/atomic_file.h"
#include "platform/native/png_file.h"

namespace conic::testing {
namespace {

constexpr uint8_t kDimmed = 8;  // dark grey: a pixel that matches and is not black
constexpr uint8_t kWrong = 14;  // yellow, a colour no picture of the program uses
constexpr size_t kShownDiff = 6000;

bool UpdateRequested() {
  const char* update = std::getenv("CONIC_UPDATE_GOLDENS");
  return update != nullptr && std::string(update) == "1";
}

// <name><suffix>.<ext> in the working directory, for the golden <name>.<ext>.
std::string OutputPath(const std::string& golden_path, const std::string& suffix) {
  const std::filesystem::path golden(golden_path);
  return std::filesystem::absolute(golden.stem().string() + suffix + golden.extension().string())
      .string();
}

// What one kind of golden gives the rule: how the output differs from the golden ("differs:
// ..." or "is unreadable (...)"), nothing when it matches; and how to write the output and the
// diff (no diff when there is no golden to compare with).
struct Comparison {
  std::optional<std::string> difference;
  std::function<void(const std::string& path)> write_actual;
  std::function<void(const std::string& path)> write_diff;
  std::string diff_path;
  std::string shown;  // after the message
};

// The error of `write`, or nothing when it went through.
std::optional<std::string> Attempt(const std::function<void()>& write) {
  try {
    write();
    return std::nullopt;
  } catch (const std::exception& e) {
    return std::string(e.what());
  }
}

::testing::AssertionResult Conclude(const std::string& golden_path, const Comparison& c) {
  if (!c.difference) return ::testing::AssertionSuccess();
  if (UpdateRequested()) {
    if (const auto error = Attempt([&] { c.write_actual(golden_path); })) {
      return ::testing::AssertionFailure()
             << "cannot update golden " << golden_path << ": " << *error;
    }
    std::printf("updated golden %s\n", golden_path.c_str());
    return ::testing::AssertionSuccess();
  }
  const std::string actual_path = OutputPath(golden_path, "_actual");
  std::ostringstream where;
  where << "\n  actual: " << actual_path;
  if (const auto error = Attempt([&] { c.write_actual(actual_path); }))
    where << " (" << *error << ")";
  if (c.write_diff) {
    where << "\n  diff:   " << c.diff_path;
    if (const auto error = Attempt([&] { c.write_diff(c.diff_path); }))
      where << " (" << *error << ")";
  }
  return ::testing::AssertionFailure()
         << "golden " << golden_path << " " << *c.difference << "." << where.str() << "\n"
         << "If the new output is the intended one, rerun with CONIC_UPDATE_GOLDENS=1 to rewrite "
            "the golden, look at it, and commit it."
         << c.shown;
}

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const size_t end = std::min(text.find('\n'), text.size() - 1) + 1;
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end);
  }
  return lines;
}

// A hunk's range as diff writes it: the first line and the count, the count left out when 1.
std::string Range(size_t start, size_t count) {
  if (count == 0) return std::to_string(start) + ",0";
  if (count == 1) return std::to_string(start + 1);
  return std::to_string(start + 1) + "," + std::to_string(count);
}

}  // namespace

std::string UnifiedDiff(const std::string& before, const std::string& after,
                        const std::string& before_name, const std::string& after_name) {
  const std::vector<std::string_view> a = Lines(before), b = Lines(after);
  // longest[i][j]: the longest common subsequence of a[i..] and b[j..].
  std::vector<std::vector<size_t>> longest(a.size() + 1, std::vector<size_t>(b.size() + 1));
  for (size_t i = a.size(); i-- > 0;) {
    for (size_t j = b.size(); j-- > 0;) {
      longest[i][j] =
          a[i] == b[j] ? longest[i + 1][j + 1] + 1 : std::max(longest[i + 1][j], longest[i][j + 1]);
    }
  }
  struct Edit {
    char mark;    // ' ', '-' or '+'
    size_t i, j;  // where it stands in a and in b
  };
  std::vector<Edit> edits;
  size_t i = 0, j = 0;
  while (i < a.size() || j < b.size()) {
    if (i < a.size() && j < b.size() && a[i] == b[j]) {
      edits.push_back({' ', i++, j++});
    } else if (i < a.size() && (j == b.size() || longest[i + 1][j] >= longest[i][j + 1])) {
      edits.push_back({'-', i++, j});  // the old line first, as diff writes a change
    } else {
      edits.push_back({'+', i, j++});
    }
  }
  constexpr size_t kContext = 1;
  std::string out;
  size_t at = 0;
  while (true) {
    while (at < edits.size() && edits[at].mark == ' ') ++at;
    if (at == edits.size()) break;
    // A hunk: a change, and each further one that at most two contexts of equal lines part.
    size_t first = at >= kContext ? at - kContext : 0, last = at;
    for (size_t k = at; k < edits.size() && k <= last + 2 * kContext + 1; ++k) {
      if (edits[k].mark != ' ') last = k;
    }
    const size_t end = std::min(edits.size(), last + kContext + 1);
    size_t old_count = 0, new_count = 0;
    for (size_t k = first; k < end; ++k) {
      old_count += edits[k].mark != '+';
      new_count += edits[k].mark != '-';
    }
    if (out.empty()) out = "--- " + before_name + "\n+++ " + after_name + "\n";
    out += "@@ -" + Range(edits[first].i, old_count) + " +" + Range(edits[first].j, new_count) +
           " @@\n";
    for (size_t k = first; k < end; ++k) {
      const std::string_view line = edits[k].mark == '+' ? b[edits[k].j] : a[edits[k].i];
      out += edits[k].mark;
      out += line;
      if (line.back() != '\n') out += '\n';
    }
    at = end;
  }
  return out;
}

::testing::AssertionResult MatchesGolden(const Screen& screen, const std::string& name) {
  const std::string golden_path = std::string(CONIC_TEST_DATA_DIR) + "/golden/" + name + ".png";
  Comparison c;
  c.write_actual = [&](const std::string& path) { WritePngFile(screen, path); };
  std::string error;
  const std::optional<Screen> golden = ReadPngFile(golden_path, &error);
  if (!golden) {
    c.difference = "is unreadable (" + error + ")";
    return Conclude(golden_path, c);
  }
  if (*golden == screen) return Conclude(golden_path, c);

  Screen diff;
  size_t wrong = 0;
  int first_x = -1, first_y = -1;
  for (int y = 0; y < Screen::kHeight; ++y) {
    for (int x = 0; x < Screen::kWidth; ++x) {
      if (golden->At(x, y) != screen.At(x, y)) {
        if (wrong++ == 0) first_x = x, first_y = y;
        diff.PutPixel(x, y, kWrong);
      } else if (screen.At(x, y) != 0) {
        diff.PutPixel(x, y, kDimmed);
      }
    }
  }
  std::ostringstream difference;
  difference << "differs in " << wrong << " pixels, the first at (" << first_x << ", " << first_y
             << "): golden colour " << int(golden->At(first_x, first_y)) << ", actual "
             << int(screen.At(first_x, first_y));
  c.difference = difference.str();
  c.diff_path = OutputPath(golden_path, "_diff");
  c.write_diff = [diff](const std::string& path) { WritePngFile(diff, path); };
  return Conclude(golden_path, c);
}

::testing::AssertionResult MatchesGoldenFile(const std::string& actual, const std::string& path) {
  const std::string golden_path = (std::filesystem::path(CONIC_TEST_DATA_DIR) / path).string();
  Comparison c;
  c.write_actual = [&](const std::string& to) { WriteFileAtomically(to, actual); };
  std::ifstream in(golden_path, std::ios::binary);
  if (!in) {
    c.difference = "is unreadable (" + std::string(std::strerror(errno)) + ")";
    return Conclude(golden_path, c);
  }
  std::ostringstream read;
  read << in.rdbuf();
  const std::string golden = read.str();
  if (golden == actual) return Conclude(golden_path, c);

  const std::string diff =
      UnifiedDiff(golden, actual, golden_path, OutputPath(golden_path, "_actual"));
  const std::vector<std::string_view> old_lines = Lines(golden), new_lines = Lines(actual);
  const auto first =
      std::mismatch(old_lines.begin(), old_lines.end(), new_lines.begin(), new_lines.end());
  const std::vector<std::string_view> diff_lines = Lines(diff);
  size_t out = 0, in_count = 0;
  for (size_t k = 2; k < diff_lines.size(); ++k) {  // after the two names
    out += diff_lines[k][0] == '-';
    in_count += diff_lines[k][0] == '+';
  }
  c.difference = "differs from line " + std::to_string(first.first - old_lines.begin() + 1) +
                 " on: " + std::to_string(out) + " lines out, " + std::to_string(in_count) + " in";
  c.diff_path = OutputPath(golden_path, "_diff") + ".diff";
  c.write_diff = [diff](const std::string& to) { WriteFileAtomically(to, diff); };
  c.shown = "\n" + diff.substr(0, kShownDiff);
  return Conclude(golden_path, c);
}

}  // namespace conic::testing

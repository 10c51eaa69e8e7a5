// The pieces of the checker its files share: what the check of a field gives, the answer's
// fields gathered, the slips' solutions, the student's own earlier values, and the checks of the
// frame (frame_check.cpp) and of the steps (step_check.cpp). Internal to src/check.
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "check/key.h"
#include "check/report.h"
#include "check/values.h"

namespace conic::check {

using solve::Kind;
using solve::Line;
using solve::Point;
using solve::Solution;

struct Outcome {
  Verdict verdict = Verdict::Incorrect;
  std::vector<Note> notes;
  lang::Message detail;

  static Outcome Right() { return {Verdict::Correct, {}, {}}; }
  static Outcome Wrong() { return {}; }
  static Outcome Unread(lang::Message why) {
    return {Verdict::Unreadable, {Note::Unreadable}, why};
  }
  void Add(Note note) {
    if (std::find(notes.begin(), notes.end(), note) == notes.end()) notes.push_back(note);
  }
  bool right() const { return verdict == Verdict::Correct || verdict == Verdict::Approximate; }
};

// One field of the answer with all its texts: a list field's lines gathered, its items split.
struct Pending {
  Field field;
  std::vector<std::string> texts;
};

// A slip and the solution of the task as it reads it.
struct Slip {
  Note note;
  Key key;
};

// What the student's own earlier values are, for the steps checked against them.
struct Own {
  std::optional<Rotation> rotation;
  std::optional<Point> origin;
  std::optional<Poly> rotated;
};

struct Checker {
  const Key& key;
  const std::vector<Slip>& slips;
  const Options& options;
  Own own;

  // The comparison of one field against a key: whether the value is that key's.
  template <class Value>
  using Matches = std::function<bool(const Value&, const Key&)>;

  // Right against the key, or the notes of the slips whose solutions match.
  template <class Value>
  Outcome Judge(const Value& value, const Matches<Value>& matches) const {
    if (matches(value, key)) return Outcome::Right();
    Outcome o = Outcome::Wrong();
    for (const Slip& slip : slips)
      if (matches(value, slip.key)) o.Add(slip.note);
    return o;
  }
};

// The items of the field's texts; `commas` splits at commas too where there is no ';'.
std::vector<std::string_view> Items(const Pending& p, bool commas);
// The most items a list may have: lists are compared item by item, each with each, and no
// answer's list is longer than a few.
inline constexpr std::size_t kMaxItems = 64;
inline lang::Message TooManyItems() {
  return {"check.unreadable.too_many_items", {std::to_string(kMaxItems)}};
}

struct SetMatch {
  bool equal = false;
  bool missing = false;  // some of the key's items not given
  bool extra = false;    // some given items not the key's
  bool some_right = false;
};

template <class T>
SetMatch CompareSets(const std::vector<T>& given, const std::vector<T>& key) {
  SetMatch m;
  for (const T& g : given) {
    if (std::none_of(key.begin(), key.end(), [&](const T& k) { return Same(g, k); })) {
      m.extra = true;
    } else {
      m.some_right = true;
    }
  }
  for (const T& k : key)
    if (std::none_of(given.begin(), given.end(), [&](const T& g) { return Same(g, k); }))
      m.missing = true;
  m.equal = !given.empty() && !m.extra && !m.missing;
  return m;
}

// A list that is partly right: some of the key's items missing (incomplete), some given items
// not the key's (extra). A list with no right item is simply wrong.
void ListNotes(const SetMatch& m, Outcome& o);

// --- The frame (frame_check.cpp) ---

struct RotationGiven {
  std::optional<Root> cos, sin, tan;
};
// The rotations that agree with what the student gave of cos, sin and tan: from cos and sin
// together, or each completed to a rotation (both signs of the missing root).
std::vector<Rotation> Completions(const std::optional<Root>& c, const std::optional<Root>& s,
                                  const std::optional<Root>& t);
// How many of the given values the rotation has, and how many there are.
int Agreement(const RotationGiven& g, const Rotation& r);
int Given(const RotationGiven& g);

// The verdicts on cos, sin and tan, judged together.
struct RotationOutcome {
  Outcome cos, sin, tan;
};
RotationOutcome CheckRotation(const Checker& ch, const RotationGiven& g);

enum class OriginField { Origin, Centre, Vertex };
// O′, the centre or the vertex; `read_point` gets the point when it is read.
Outcome CheckOrigin(const Checker& ch, OriginField which, std::string_view text,
                    std::optional<Point>* read_point);

// --- The steps (step_check.cpp) ---

Outcome CheckEigenvalues(const Checker& ch, const Pending& p);
Outcome CheckInvariants(const Checker& ch, const Pending& p);
Outcome CheckCharacteristic(const Checker& ch, std::string_view text);
// `read_poly` gets the equation when it is read, for the reduced one checked after it.
Outcome CheckRotated(const Checker& ch, std::string_view text, std::optional<Poly>* read_poly);
Outcome CheckReduced(const Checker& ch, std::string_view text);

}  // namespace conic::check

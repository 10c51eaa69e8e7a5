// The steps of a solution: the invariants, the eigenvalues and the characteristic equation
// against the task, and the equations after the rotation and after completing the squares against
// the task and the student's own earlier values (follow-through), with the operation that went
// wrong.
#include <array>
#include <stdexcept>

#include "check/field_check.h"

namespace conic::check {

namespace {

std::vector<Root> Eigenvalues(const Solution& s) { return {s.lambda1, s.lambda2}; }

// The equation λ² − I1·λ + I2 = 0 with λ as the first variable: c[0] is the constant, c[1] its
// linear and c[3] its square coefficient. I1 = 5 and I2 = 4 give 4, −5 and 1.
Poly Characteristic(const Solution& s) {
  Poly p;
  p.c[0] = s.I2;
  p.c[1] = -s.I1;
  p.c[3] = 1;
  return p;
}

// Which operation of a step went wrong, comparing the given equation with the one expected: a
// cross term left, the linear terms, or (their quadratic and linear parts agreeing) the constant.
lang::Message StepHint(const Poly& given, const Poly& expected, bool rotation) {
  if (rotation && !given.c[4].IsZero()) return {"check.hint.cross_term", {}};
  // Root arithmetic can throw when radicals do not combine; the hint is then dropped and the
  // verdict stands.
  try {
    Poly quadratic_g, quadratic_e;
    for (std::size_t i = 3; i < 6; ++i) {
      quadratic_g.c[i] = given.c[i];
      quadratic_e.c[i] = expected.c[i];
    }
    // Without matching quadratic parts there is no common factor by which to compare the rest, so
    // no hint is given.
    if (!Proportional(quadratic_e, quadratic_g)) return {};
    std::size_t lead = 3;
    while (lead < 6 && expected.c[lead].IsZero()) ++lead;
    if (lead == 6) return {};
    // The given equation may be a multiple of the expected one, so the rest is compared after
    // scaling by k. For 4X² + 9Y² − 36 expected and 8X² + 18Y² − 36 given, k = 2 and the constant
    // should be −72, so the hint names the constant.
    const Root k = given.c[lead] / expected.c[lead];
    const bool linear = Same(given.c[1], k * expected.c[1]) && Same(given.c[2], k * expected.c[2]);
    if (!linear) return {rotation ? "check.hint.linear_terms" : "check.hint.constant", {}};
    if (!Same(given.c[0], k * expected.c[0])) return {"check.hint.constant", {}};
  } catch (const std::exception&) {
  }
  return {};
}

// The student's rotated equation with its squares completed: each variable with a square term
// shifted to lose its linear term, and the other (a parabola's) shifted to lose the constant.
std::optional<Poly> CompleteSquares(const Poly& p) {
  // Separate shifts of the two variables complete the squares only when no cross term ties them
  // together.
  if (!p.c[4].IsZero()) return std::nullopt;
  try {
    Root shift[2] = {0, 0};
    const std::size_t square[2] = {3, 5}, linear[2] = {1, 2};
    int free_variable = -1;
    for (int i = 0; i < 2; ++i) {
      if (!p.c[square[i]].IsZero()) {
        // Substituting x = X + s into a·x² + b·x removes the linear term for s = −b/(2a): x² − 4x
        // gives s = 2.
        shift[i] = -p.c[linear[i]] / (2 * p.c[square[i]]);
      } else if (!p.c[linear[i]].IsZero()) {
        free_variable = i;
      }
    }
    // Cosine 1 and sine 0 make this a pure shift.
    Poly q = Substitute(p, {shift[0], shift[1], 1, 0});
    // This shift must come second, because completing the square changes the constant. Y² − 4Y −
    // 8X + 12 first becomes Y² − 8X + 8 with a shift of 2 in Y; then −8/−8 = 1 shifts X and leaves
    // Y² − 8X.
    if (free_variable >= 0)
      q = Substitute(q, {free_variable == 0 ? -q.c[0] / q.c[1] : Root(0),
                         free_variable == 1 ? -q.c[0] / q.c[2] : Root(0), 1, 0});
    return q;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

Outcome CheckEigenvalues(const Checker& ch, const Pending& p) {
  std::vector<Root> given;
  const std::vector<std::string_view> items = Items(p, false);
  if (items.size() > kMaxItems) return Outcome::Unread(TooManyItems());
  for (std::string_view item : items) {
    Read<Number> read = ReadNumber(item);
    if (!read.value) return Outcome::Unread(read.error);
    given.push_back(read.value->value);
  }
  if (given.empty()) return Outcome::Unread({"check.unreadable.empty", {}});
  // The predicate compares with the key it is handed, not with ch.key, and must stay that way for
  // Judge to choose the key.
  Outcome o = ch.Judge<std::vector<Root>>(given, [](const std::vector<Root>& g, const Key& key) {
    return CompareSets(g, Eigenvalues(key.solution())).equal;
  });
  // Notes that Judge has already found take precedence; ListNotes compares with the task's own key
  // only when there are none.
  if (o.right() || !o.notes.empty()) return o;
  ListNotes(CompareSets(given, Eigenvalues(ch.key.solution())), o);
  return o;
}

Outcome CheckInvariants(const Checker& ch, const Pending& p) {
  std::array<std::optional<Root>, 3> given;
  std::size_t next = 0;
  const std::vector<std::string_view> items = Items(p, false);
  if (items.size() > kMaxItems) return Outcome::Unread(TooManyItems());
  for (std::string_view item : items) {
    Read<Invariant> read = ReadInvariant(item);
    if (!read.value) return Outcome::Unread(read.error);
    // An item that names its invariant goes to that place, counted from 1; an unnamed one follows
    // the item before it. After an item naming 2 (slot 1), an unnamed item fills slot 2, the third
    // invariant. A place past the third is unreadable, and a repeated one keeps the last value.
    const std::size_t at = read.value->which ? std::size_t(read.value->which - 1) : next;
    if (at >= 3) return Outcome::Unread({"check.unreadable.invariant", {lang::QuoteInput(item)}});
    given[at] = read.value->value;
    next = at + 1;
  }
  const auto matches = [](const std::array<std::optional<Root>, 3>& g, const Key& key) {
    const Solution& s = key.solution();
    const Rational* k[3] = {&s.I1, &s.I2, &s.I3};
    // An empty slot fails the match, so a partial list cannot pass as right.
    for (std::size_t i = 0; i < 3; ++i)
      if (!g[i] || !Same(*g[i], *k[i])) return false;
    return true;
  };
  Outcome o = ch.Judge<std::array<std::optional<Root>, 3>>(given, matches);
  if (o.right() || !o.notes.empty()) return o;
  // All given right, some not given.
  const Solution& s = ch.key.solution();
  const Rational* k[3] = {&s.I1, &s.I2, &s.I3};
  bool all_right = true, some_missing = false;
  for (std::size_t i = 0; i < 3; ++i) {
    if (!given[i]) {
      some_missing = true;
    } else if (!Same(*given[i], *k[i])) {
      all_right = false;
    }
  }
  // Incomplete is added only when no given value is wrong; a wrong value beside a gap gets no note
  // here.
  if (all_right && some_missing) o.Add(Note::Incomplete);
  return o;
}

Outcome CheckCharacteristic(const Checker& ch, std::string_view text) {
  const Read<Poly> read = ReadCurveEquation(text, EquationFrame::Characteristic);
  if (!read.value) return Outcome::Unread(read.error);
  return ch.Judge<Poly>(*read.value, [](const Poly& g, const Key& key) {
    return Proportional(Characteristic(key.solution()), g);
  });
}

// `read_poly` must not be null. It is filled as soon as the equation can be read, whatever the
// verdict, and left untouched otherwise.
Outcome CheckRotated(const Checker& ch, std::string_view text, std::optional<Poly>* read_poly) {
  const Read<Poly> read = ReadCurveEquation(text, EquationFrame::Rotated);
  if (!read.value) return Outcome::Unread(read.error);
  const Poly& g = *read.value;
  *read_poly = g;
  // More than one turn can be right for a curve, so an equation matching any accepted turn passes.
  const auto matches = [](const Poly& p, const Key& key) {
    for (std::size_t i = 0; i < key.Turns().size(); ++i)
      if (key.TurnRight(i) && Proportional(key.Rotated(key.Turns()[i]), p)) return true;
    return false;
  };
  Outcome o = ch.Judge<Poly>(g, matches);
  if (o.right()) return o;
  // The task turned by the student's own rotation gives the equation that follows from it. A match
  // counts as right, and the fresh Outcome drops whatever Judge noted before.
  if (ch.own.rotation && Proportional(ch.key.Rotated(*ch.own.rotation), g)) {
    o = Outcome::Right();
    o.Add(Note::FollowThrough);
    return o;
  }
  try {
    // The hint compares with the student's own rotation if there is one, so that an earlier slip
    // is not blamed on this step.
    const Rotation& r = ch.own.rotation ? *ch.own.rotation : ch.key.Turns().front();
    o.detail = StepHint(g, ch.key.Rotated(r), true);
  } catch (const std::exception&) {
  }
  return o;
}

Outcome CheckReduced(const Checker& ch, std::string_view text) {
  const Read<Poly> read = ReadCurveEquation(text, EquationFrame::Reduced);
  if (!read.value) return Outcome::Unread(read.error);
  const Poly& g = *read.value;
  Outcome o = ch.Judge<Poly>(
      g, [](const Poly& p, const Key& key) { return Proportional(key.canonical(), p); });
  if (o.right()) return o;
  std::optional<Poly> own;
  try {
    // The first follow-through route moves the task into the student's own frame, which takes both
    // the origin and the rotation.
    if (ch.own.origin && ch.own.rotation)
      own = Substitute(ch.key.task(), {ch.own.origin->x, ch.own.origin->y, ch.own.rotation->cos,
                                       ch.own.rotation->sin});
  } catch (const std::exception&) {
  }
  std::optional<Poly> completed;
  // The second route starts from the student's rotated equation and needs no origin. Agreement
  // with either route is enough.
  if (ch.own.rotated) completed = CompleteSquares(*ch.own.rotated);
  if ((own && Proportional(*own, g)) || (completed && Proportional(*completed, g))) {
    o = Outcome::Right();
    o.Add(Note::FollowThrough);
    return o;
  }
  // The hint prefers the equation completed from the student's own step and falls back on the
  // key's canonical one.
  o.detail = StepHint(g, completed ? *completed : ch.key.canonical(), false);
  return o;
}

}  // namespace conic::check

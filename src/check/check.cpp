// The checker: each field of an answer against the key, the slips that reproduce a wrong one,
// and the score. A value is read, compared exactly and, when wrong, compared again with what
// each slip gives; a note is only given when the slip reproduces the value exactly.
#include <algorithm>
#include <functional>
#include <stdexcept>

#include "check/expected.h"
#include "check/key.h"
#include "check/report.h"
#include "check/values.h"

namespace conic::check {

namespace {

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

std::vector<std::string_view> Items(const Pending& p, bool commas) {
  std::vector<std::string_view> items;
  for (const std::string& text : p.texts) {
    // Numbers may hold decimal commas: they are split at commas only when a space follows one.
    const bool split_commas = commas || text.find(", ") != std::string::npos;
    for (std::string_view item : SplitItems(text, split_commas)) items.push_back(item);
  }
  return items;
}

std::optional<Root> NumberOf(Field field, const Solution& s) {
  switch (field) {
    case Field::A:
      return s.a;
    case Field::B:
      return s.b;
    case Field::C:
      return s.c;
    case Field::Eccentricity:
      return s.eccentricity;
    case Field::P:
      return s.p;
    default:
      return std::nullopt;
  }
}

template <class T>
std::vector<T> Originals(const std::vector<solve::InBoth<T>>& items, bool canonical = false) {
  std::vector<T> out;
  for (const auto& item : items) out.push_back(canonical ? item.canonical : item.original);
  return out;
}

template <class T>
const std::vector<solve::InBoth<T>>* ListOf(Field field, const Solution& s);
template <>
const std::vector<solve::InBoth<Point>>* ListOf(Field field, const Solution& s) {
  if (field == Field::Foci) return &s.foci;
  if (field == Field::Vertices) return &s.vertices;
  return nullptr;
}
template <>
const std::vector<solve::InBoth<Line>>* ListOf(Field field, const Solution& s) {
  switch (field) {
    case Field::Directrices:
      return &s.directrices;
    case Field::Asymptotes:
      return &s.asymptotes;
    case Field::Axes:
      return &s.axes;
    case Field::Lines:
      return &s.lines;
    default:
      return nullptr;
  }
}

// How a given list compares with the key's, as sets.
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
void ListNotes(const SetMatch& m, Outcome& o) {
  if (!m.some_right) return;
  if (m.missing) o.Add(Note::Incomplete);
  if (m.extra) o.Add(Note::Extra);
}

// --- The kind and the numbers ---

Outcome CheckKind(const Checker& ch, std::string_view text) {
  const Read<KindName> read = ReadKind(text);
  if (!read.value) return Outcome::Unread(read.error);
  Outcome o = ch.Judge<KindName>(*read.value, [](const KindName& k, const Key& key) {
    const Solution& s = key.solution();
    return k.kind == s.kind && (!k.circle || s.is_circle);
  });
  if (!o.right()) o.Add(Note::WrongKind);
  return o;
}

// Exactly equal, or a decimal close enough to be approximate.
Outcome CompareNumber(const Number& given, const Root& exact, const Options& options) {
  if (Same(given.value, exact)) return Outcome::Right();
  if (!given.decimal || given.decimal->significant < 3) return Outcome::Wrong();
  try {
    Rational unit = 1;
    for (int i = 0; i < given.decimal->fraction_digits; ++i) unit = unit / 10;
    const Root difference = exact - given.value;
    const Root bound = difference.Sign() < 0 ? -difference : difference;
    if ((bound - Root(unit)).Sign() > 0) return Outcome::Wrong();
  } catch (const std::exception&) {
    return Outcome::Wrong();
  }
  if (options.exact) return {Verdict::Incorrect, {Note::Decimal}, {}};
  return {Verdict::Approximate, {Note::Decimal}, {}};
}

Outcome CheckNumber(const Checker& ch, Field field, std::string_view text) {
  const Read<Number> read = ReadNumber(text);
  if (!read.value) return Outcome::Unread(read.error);
  const Number& given = *read.value;
  const Solution& s = ch.key.solution();
  const std::optional<Root> exact = NumberOf(field, s);
  if (!exact) return Outcome::Wrong();
  Outcome o = CompareNumber(given, *exact, ch.options);
  if (o.verdict != Verdict::Incorrect || !o.notes.empty()) return o;
  o = ch.Judge<Root>(given.value, [field](const Root& v, const Key& key) {
    const std::optional<Root> k = NumberOf(field, key.solution());
    return k && Same(v, *k);
  });
  const Root& g = given.value;
  try {
    const bool central = s.kind == Kind::Ellipse || s.kind == Kind::Hyperbola;
    // The other sign of b² in c² = a² ∓ b²: the ellipse's a² - b² read as a² + b², and back.
    const int wrong_sign = s.kind == Kind::Ellipse ? 1 : -1;
    switch (field) {
      case Field::A:
        if (s.b && Same(g, *s.b) && !Same(*s.a, *s.b)) o.Add(Note::AxesSwapped);
        break;
      case Field::B:
        if (s.a && Same(g, *s.a) && !Same(*s.a, *s.b)) o.Add(Note::AxesSwapped);
        break;
      case Field::C:
        if (central && g.Sign() > 0 && Same(g * g, *s.a * *s.a + Root(wrong_sign) * *s.b * *s.b))
          o.Add(Note::CFormula);
        break;
      case Field::Eccentricity:
        if (central && s.c && !s.c->IsZero() && Same(g, *s.a / *s.c))
          o.Add(Note::EccentricityInverted);
        if (central && g.Sign() > 0 &&
            Same(g * g * *s.a * *s.a, *s.a * *s.a + Root(wrong_sign) * *s.b * *s.b))
          o.Add(Note::CFormula);
        break;
      case Field::P:
        if (s.p && Same(g, 2 * *s.p)) o.Add(Note::PDoubled);
        if (s.p && Same(g, *s.p / 2)) o.Add(Note::PHalved);
        break;
      default:
        break;
    }
  } catch (const std::exception&) {
  }
  return o;
}

// --- The frame ---

// The rotations that agree with what the student gave of cos, sin and tan: from cos and sin
// together, or each completed to a rotation (both signs of the missing root).
std::vector<Rotation> Completions(const std::optional<Root>& c, const std::optional<Root>& s,
                                  const std::optional<Root>& t) {
  std::vector<Rotation> out;
  const auto root_of = [](const Root& r) -> std::optional<Root> {
    if (!r.IsSurd() || r.Sign() < 0) return std::nullopt;
    return Root::Sqrt(r.AsSurd());
  };
  try {
    if (c && s) out.push_back({*c, *s});
    if (c) {
      if (std::optional<Root> r = root_of(1 - *c * *c)) {
        out.push_back({*c, *r});
        out.push_back({*c, -*r});
      }
      if (t) out.push_back({*c, *c * *t});
    }
    if (s) {
      if (std::optional<Root> r = root_of(1 - *s * *s)) {
        out.push_back({*r, *s});
        out.push_back({-*r, *s});
      }
      if (t && !t->IsZero()) out.push_back({*s / *t, *s});
    }
    if (t) {
      if (std::optional<Root> r = root_of(1 + *t * *t)) {
        const Root cos = r->Inverse();
        out.push_back({cos, *t * cos});
        out.push_back({-cos, -(*t * cos)});
      }
    }
  } catch (const std::exception&) {
  }
  return out;
}

struct RotationGiven {
  std::optional<Root> cos, sin, tan;
};

// How many of the given values the rotation has.
int Agreement(const RotationGiven& g, const Rotation& r) {
  int n = 0;
  if (g.cos && Same(*g.cos, r.cos)) ++n;
  if (g.sin && Same(*g.sin, r.sin)) ++n;
  try {
    if (g.tan && !r.cos.IsZero() && Same(*g.tan * r.cos, r.sin)) ++n;
  } catch (const std::exception&) {
  }
  return n;
}

int Given(const RotationGiven& g) {
  return int(g.cos.has_value()) + g.sin.has_value() + g.tan.has_value();
}

// The right rotation of `key` that agrees with most of the given values (the key's own first on
// a tie), or nothing when none agrees with any.
std::optional<Rotation> BestRotation(const Key& key, const RotationGiven& g) {
  std::vector<Rotation> candidates;
  for (std::size_t i = 0; i < key.Turns().size(); ++i)
    if (key.TurnRight(i)) candidates.push_back(key.Turns()[i]);
  for (Rotation& r : Completions(g.cos, g.sin, g.tan))
    if (key.RotationRight(r)) candidates.push_back(std::move(r));
  std::optional<Rotation> best;
  int most = 0;
  for (const Rotation& r : candidates) {
    const int n = Agreement(g, r);
    if (n > most) {
      most = n;
      best = r;
    }
  }
  return best;
}

// Whether every given value is that of a rotation that `slip` makes of some right one.
bool AllAgreeWith(const Key& key, const RotationGiven& g,
                  const std::function<Rotation(const Rotation&)>& slip) {
  for (std::size_t i = 0; i < key.Turns().size(); ++i) {
    if (!key.TurnRight(i)) continue;
    try {
      if (Agreement(g, slip(key.Turns()[i])) == Given(g)) return true;
    } catch (const std::exception&) {
    }
  }
  return false;
}

// The verdicts on cos, sin and tan together, and the student's rotation for the later steps.
struct RotationOutcome {
  Outcome cos, sin, tan;
};

RotationOutcome CheckRotation(const Checker& ch, const RotationGiven& g) {
  RotationOutcome out;
  const std::optional<Rotation> best = BestRotation(ch.key, g);
  const auto verdict = [](bool right) { return right ? Outcome::Right() : Outcome::Wrong(); };
  if (best) {
    RotationGiven one;
    one.cos = g.cos;
    out.cos = verdict(g.cos && Agreement(one, *best) == 1);
    one = {};
    one.sin = g.sin;
    out.sin = verdict(g.sin && Agreement(one, *best) == 1);
    one = {};
    one.tan = g.tan;
    out.tan = verdict(g.tan && Agreement(one, *best) == 1);
  }
  if (best && Agreement(g, *best) == Given(g)) return out;
  // Some value is wrong: the slips that give all of them.
  std::vector<Note> notes;
  if (AllAgreeWith(ch.key, g, [](const Rotation& r) { return Rotation{r.cos, -r.sin}; }))
    notes.push_back(Note::AngleSign);
  if (AllAgreeWith(ch.key, g, [](const Rotation& r) { return Rotation{-r.sin, r.cos}; }))
    notes.push_back(Note::AxesSwapped);
  for (const Slip& slip : ch.slips) {
    const std::optional<Rotation> r = BestRotation(slip.key, g);
    if (r && Agreement(g, *r) == Given(g)) notes.push_back(slip.note);
  }
  for (Outcome* o : {&out.cos, &out.sin, &out.tan})
    if (!o->right())
      for (Note n : notes) o->Add(n);
  return out;
}

enum class OriginField { Origin, Centre, Vertex };

bool OriginMatches(OriginField which, const Point& p, const Key& key) {
  const Solution& s = key.solution();
  switch (which) {
    case OriginField::Origin:
      return key.OriginRight(p);
    case OriginField::Centre:
      return s.centre && Same(p, s.centre->original);
    case OriginField::Vertex:
      return s.vertex && Same(p, s.vertex->original);
  }
  return false;
}

Outcome CheckOrigin(const Checker& ch, OriginField which, std::string_view text,
                    std::optional<Point>* read_point) {
  const Read<Point> read = ReadPoint(text);
  if (!read.value) return Outcome::Unread(read.error);
  *read_point = *read.value;
  Outcome o = ch.Judge<Point>(*read.value, [which](const Point& p, const Key& key) {
    return OriginMatches(which, p, key);
  });
  if (o.right()) return o;
  const Solution& s = ch.key.solution();
  const Point& p = *read.value;
  try {
    const Point minus{-s.origin_rotated.x, -s.origin_rotated.y};
    if (s.rotated && (Same(p, s.origin_rotated) || Same(p, minus)))
      o.Add(Note::OriginInRotatedFrame);
  } catch (const std::exception&) {
  }
  const std::optional<solve::InBoth<Point>>& own =
      which == OriginField::Vertex ? s.vertex : s.centre;
  if (which != OriginField::Origin && own && Same(p, own->canonical) &&
      !Same(own->canonical, own->original))
    o.Add(Note::CanonicalFrameCoordinates);
  return o;
}

// --- Lists ---

template <class T>
Outcome CheckList(const Checker& ch, Field field, const std::vector<T>& given) {
  const auto matches = [field](const std::vector<T>& g, const Key& key) {
    const auto* list = ListOf<T>(field, key.solution());
    return list && CompareSets(g, Originals(*list)).equal;
  };
  Outcome o = ch.Judge<std::vector<T>>(given, matches);
  if (o.right()) return o;
  const auto* list = ListOf<T>(field, ch.key.solution());
  if (!list) return o;
  const std::vector<T> canonical = Originals(*list, true);
  if (CompareSets(given, canonical).equal && !CompareSets(canonical, Originals(*list)).equal)
    o.Add(Note::CanonicalFrameCoordinates);
  if (!o.notes.empty()) return o;
  ListNotes(CompareSets(given, Originals(*list)), o);
  return o;
}

template <class T>
Outcome ReadAndCheckList(const Checker& ch, const Pending& p,
                         const std::function<Read<T>(std::string_view)>& reader) {
  std::vector<T> given;
  for (std::string_view item : Items(p, true)) {
    Read<T> read = reader(item);
    if (!read.value) return Outcome::Unread(read.error);
    given.push_back(std::move(*read.value));
  }
  if (given.empty()) return Outcome::Unread({"check.unreadable.empty", {}});
  return CheckList(ch, p.field, given);
}

// --- The steps ---

std::vector<Root> Eigenvalues(const Solution& s) { return {s.lambda1, s.lambda2}; }

Outcome CheckEigenvalues(const Checker& ch, const Pending& p) {
  std::vector<Root> given;
  for (std::string_view item : Items(p, false)) {
    Read<Number> read = ReadNumber(item);
    if (!read.value) return Outcome::Unread(read.error);
    given.push_back(read.value->value);
  }
  if (given.empty()) return Outcome::Unread({"check.unreadable.empty", {}});
  Outcome o = ch.Judge<std::vector<Root>>(given, [](const std::vector<Root>& g, const Key& key) {
    return CompareSets(g, Eigenvalues(key.solution())).equal;
  });
  if (o.right() || !o.notes.empty()) return o;
  ListNotes(CompareSets(given, Eigenvalues(ch.key.solution())), o);
  return o;
}

Outcome CheckInvariants(const Checker& ch, const Pending& p) {
  std::array<std::optional<Root>, 3> given;
  std::size_t next = 0;
  for (std::string_view item : Items(p, false)) {
    Read<Invariant> read = ReadInvariant(item);
    if (!read.value) return Outcome::Unread(read.error);
    const std::size_t at = read.value->which ? std::size_t(read.value->which - 1) : next;
    if (at >= 3) return Outcome::Unread({"check.unreadable.invariant", {lang::QuoteInput(item)}});
    given[at] = read.value->value;
    next = at + 1;
  }
  const auto matches = [](const std::array<std::optional<Root>, 3>& g, const Key& key) {
    const Solution& s = key.solution();
    const Rational* k[3] = {&s.I1, &s.I2, &s.I3};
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
  if (all_right && some_missing) o.Add(Note::Incomplete);
  return o;
}

Poly Characteristic(const Solution& s) {
  Poly p;
  p.c[0] = s.I2;
  p.c[1] = -s.I1;
  p.c[3] = 1;
  return p;
}

Outcome CheckCharacteristic(const Checker& ch, std::string_view text) {
  const Read<Poly> read = ReadCurveEquation(text, EquationFrame::Characteristic);
  if (!read.value) return Outcome::Unread(read.error);
  return ch.Judge<Poly>(*read.value, [](const Poly& g, const Key& key) {
    return Proportional(Characteristic(key.solution()), g);
  });
}

Outcome CheckCanonical(const Checker& ch, std::string_view text) {
  const Read<Poly> read = ReadCurveEquation(text, EquationFrame::Canonical);
  if (!read.value) return Outcome::Unread(read.error);
  const Poly& g = *read.value;
  Outcome o = ch.Judge<Poly>(
      g, [](const Poly& p, const Key& key) { return Proportional(key.canonical(), p); });
  if (o.right()) return o;
  if (Proportional(Swapped(ch.key.canonical()), g)) o.Add(Note::AxesSwapped);
  // The right curve in a frame that is not the canonical one: the task itself, or the equation
  // after the rotation alone.
  try {
    const Solution& s = ch.key.solution();
    if (Proportional(ch.key.task(), g) || Proportional(ch.key.Rotated({s.cos_phi, s.sin_phi}), g))
      o.Add(Note::NotCanonical);
  } catch (const std::exception&) {
  }
  return o;
}

// Which operation of a step went wrong, comparing the given equation with the one expected:
// a cross term left, the linear terms, or (their quadratic and linear parts agreeing) the
// constant.
lang::Message StepHint(const Poly& given, const Poly& expected, bool rotation) {
  if (rotation && !given.c[4].IsZero()) return {"check.hint.cross_term", {}};
  try {
    Poly quadratic_g, quadratic_e;
    for (std::size_t i = 3; i < 6; ++i) {
      quadratic_g.c[i] = given.c[i];
      quadratic_e.c[i] = expected.c[i];
    }
    if (!Proportional(quadratic_e, quadratic_g)) return {};
    std::size_t lead = 3;
    while (lead < 6 && expected.c[lead].IsZero()) ++lead;
    if (lead == 6) return {};
    const Root k = given.c[lead] / expected.c[lead];
    const bool linear = Same(given.c[1], k * expected.c[1]) && Same(given.c[2], k * expected.c[2]);
    if (!linear) return {rotation ? "check.hint.linear_terms" : "check.hint.constant", {}};
    if (!Same(given.c[0], k * expected.c[0])) return {"check.hint.constant", {}};
  } catch (const std::exception&) {
  }
  return {};
}

Outcome CheckRotated(const Checker& ch, std::string_view text, std::optional<Poly>* read_poly) {
  const Read<Poly> read = ReadCurveEquation(text, EquationFrame::Rotated);
  if (!read.value) return Outcome::Unread(read.error);
  const Poly& g = *read.value;
  *read_poly = g;
  const auto matches = [](const Poly& p, const Key& key) {
    for (std::size_t i = 0; i < key.Turns().size(); ++i)
      if (key.TurnRight(i) && Proportional(key.Rotated(key.Turns()[i]), p)) return true;
    return false;
  };
  Outcome o = ch.Judge<Poly>(g, matches);
  if (o.right()) return o;
  if (ch.own.rotation && Proportional(ch.key.Rotated(*ch.own.rotation), g)) {
    o = Outcome::Right();
    o.Add(Note::FollowThrough);
    return o;
  }
  try {
    const Rotation& r = ch.own.rotation ? *ch.own.rotation : ch.key.Turns().front();
    o.detail = StepHint(g, ch.key.Rotated(r), true);
  } catch (const std::exception&) {
  }
  return o;
}

// The student's rotated equation with its squares completed: each variable with a square term
// shifted to lose its linear term, and the other (a parabola's) shifted to lose the constant.
std::optional<Poly> CompleteSquares(const Poly& p) {
  if (!p.c[4].IsZero()) return std::nullopt;
  try {
    Root shift[2] = {0, 0};
    const std::size_t square[2] = {3, 5}, linear[2] = {1, 2};
    int free_variable = -1;
    for (int i = 0; i < 2; ++i) {
      if (!p.c[square[i]].IsZero()) {
        shift[i] = -p.c[linear[i]] / (2 * p.c[square[i]]);
      } else if (!p.c[linear[i]].IsZero()) {
        free_variable = i;
      }
    }
    Poly q = Substitute(p, {shift[0], shift[1], 1, 0});
    if (free_variable >= 0)
      q = Substitute(q, {free_variable == 0 ? -q.c[0] / q.c[1] : Root(0),
                         free_variable == 1 ? -q.c[0] / q.c[2] : Root(0), 1, 0});
    return q;
  } catch (const std::exception&) {
    return std::nullopt;
  }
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
    if (ch.own.origin && ch.own.rotation)
      own = Substitute(ch.key.task(), {ch.own.origin->x, ch.own.origin->y, ch.own.rotation->cos,
                                       ch.own.rotation->sin});
  } catch (const std::exception&) {
  }
  std::optional<Poly> completed;
  if (ch.own.rotated) completed = CompleteSquares(*ch.own.rotated);
  if ((own && Proportional(*own, g)) || (completed && Proportional(*completed, g))) {
    o = Outcome::Right();
    o.Add(Note::FollowThrough);
    return o;
  }
  o.detail = StepHint(g, completed ? *completed : ch.key.canonical(), false);
  return o;
}

// --- The score ---

// The field that stands for the frame's origin in the score: the centre of a curve that has
// one, the parabola's vertex, else O′.
Field OriginSlot(const Solution& s) {
  if (s.centre) return Field::Centre;
  if (s.vertex) return Field::Vertex;
  return Field::Origin;
}

std::vector<Field> ScoredFields(const Solution& s) {
  std::vector<Field> fields = {Field::Kind, Field::Canonical, OriginSlot(s)};
  if (s.rotated) {
    fields.push_back(Field::Cos);
    fields.push_back(Field::Sin);
  }
  switch (s.kind) {
    case Kind::Ellipse:
    case Kind::Hyperbola:
      for (Field f : {Field::A, Field::B, Field::C, Field::Eccentricity, Field::Foci})
        fields.push_back(f);
      if (!s.is_circle) fields.push_back(Field::Directrices);
      if (s.kind == Kind::Hyperbola) fields.push_back(Field::Asymptotes);
      break;
    case Kind::Parabola:
      for (Field f : {Field::P, Field::Foci, Field::Directrices}) fields.push_back(f);
      break;
    case Kind::IntersectingLines:
    case Kind::ParallelLines:
    case Kind::CoincidentLines:
      fields.push_back(Field::Lines);
      break;
    default:
      break;
  }
  std::sort(fields.begin(), fields.end());
  return fields;
}

// Whether the item counts toward the slot `slot`.
bool InSlot(Field item, Field slot, const Solution& s) {
  if (slot == OriginSlot(s))
    return item == Field::Origin || (item == Field::Centre && s.centre) ||
           (item == Field::Vertex && s.vertex);
  return item == slot;
}

std::vector<Pending> Gather(const Answer& answer) {
  std::vector<Pending> pending;
  for (const GivenField& given : answer.fields) {
    if (IsListField(given.field)) {
      auto it = std::find_if(pending.begin(), pending.end(),
                             [&](const Pending& p) { return p.field == given.field; });
      if (it != pending.end()) {
        it->texts.push_back(given.text);
        continue;
      }
    }
    pending.push_back({given.field, {given.text}});
  }
  return pending;
}

std::string Joined(const std::vector<std::string>& texts) {
  std::string out;
  for (const std::string& t : texts) {
    if (!out.empty()) out += "; ";
    out += t;
  }
  return out;
}

// Any field but those of the frame and the rotated equation, which are checked first.
Outcome CheckField(const Checker& ch, const Pending& p) {
  const std::string& text = p.texts.front();
  switch (p.field) {
    case Field::Kind:
      return CheckKind(ch, text);
    case Field::Canonical:
      return CheckCanonical(ch, text);
    case Field::A:
    case Field::B:
    case Field::C:
    case Field::Eccentricity:
    case Field::P:
      return CheckNumber(ch, p.field, text);
    case Field::Foci:
    case Field::Vertices:
      return ReadAndCheckList<Point>(ch, p, ReadPoint);
    case Field::Directrices:
    case Field::Asymptotes:
    case Field::Axes:
    case Field::Lines:
      return ReadAndCheckList<Line>(ch, p, ReadLine);
    case Field::Invariants:
      return CheckInvariants(ch, p);
    case Field::Eigenvalues:
      return CheckEigenvalues(ch, p);
    case Field::Characteristic:
      return CheckCharacteristic(ch, text);
    case Field::Reduced:
      return CheckReduced(ch, text);
    default:
      return Outcome::Wrong();
  }
}

// The check of one field, kept to it: an arithmetic the exact types refuse (two radicals that do
// not combine) leaves that field wrong, unexplained, and the rest checked.
template <class F>
Outcome Guarded(const F& check) {
  try {
    return check();
  } catch (const std::exception&) {
    return Outcome::Wrong();
  }
}

Report CheckAll(const Solution& solution, const Answer& answer, const Options& options) {
  const Key key(solution);
  std::vector<Slip> slips;
  for (const bool b : {true, false}) {
    if (std::optional<Solution> s = SolveSlipped(solution.coefficients, b))
      slips.push_back({b ? Note::BNotHalved : Note::DENotHalved, Key(std::move(*s))});
  }
  Checker ch{key, slips, options, {}};
  const std::vector<Pending> pending = Gather(answer);
  std::vector<Outcome> outcomes(pending.size());
  std::vector<bool> done(pending.size(), false);

  // The frame first, as one: the later steps are checked against it too.
  RotationGiven rotation;
  std::array<std::optional<std::size_t>, 3> rotation_item;  // the first cos, sin, tan
  for (std::size_t i = 0; i < pending.size(); ++i) {
    const Field f = pending[i].field;
    if (f != Field::Cos && f != Field::Sin && f != Field::Tan) continue;
    const Read<Number> read = ReadNumber(pending[i].texts.front());
    done[i] = true;
    if (!read.value) {
      outcomes[i] = Outcome::Unread(read.error);
      continue;
    }
    const std::size_t slot = f == Field::Cos ? 0 : f == Field::Sin ? 1 : 2;
    std::optional<Root>& value = slot == 0 ? rotation.cos : slot == 1 ? rotation.sin : rotation.tan;
    if (!value) {
      value = read.value->value;
      rotation_item[slot] = i;
    } else {
      // A second value of the same field, judged alone.
      RotationGiven alone;
      (slot == 0 ? alone.cos : slot == 1 ? alone.sin : alone.tan) = read.value->value;
      outcomes[i] = Guarded([&] {
        const RotationOutcome r = CheckRotation(ch, alone);
        return slot == 0 ? r.cos : slot == 1 ? r.sin : r.tan;
      });
    }
  }
  if (Given(rotation) > 0) {
    RotationOutcome r;
    try {
      r = CheckRotation(ch, rotation);
    } catch (const std::exception&) {
    }
    if (rotation_item[0]) outcomes[*rotation_item[0]] = r.cos;
    if (rotation_item[1]) outcomes[*rotation_item[1]] = r.sin;
    if (rotation_item[2]) outcomes[*rotation_item[2]] = r.tan;
    // The student's own rotation: the one that has every value given, if there is one.
    for (const Rotation& c : Completions(rotation.cos, rotation.sin, rotation.tan)) {
      try {
        if (Agreement(rotation, c) == Given(rotation) && Same(c.cos * c.cos + c.sin * c.sin, 1)) {
          ch.own.rotation = c;
          break;
        }
      } catch (const std::exception&) {
      }
    }
  } else if (!solution.rotated) {
    ch.own.rotation = Rotation{1, 0};
  }
  for (std::size_t i = 0; i < pending.size(); ++i) {
    const Field f = pending[i].field;
    if (f != Field::Origin && f != Field::Centre && f != Field::Vertex) continue;
    const OriginField which =
        f == Field::Origin ? OriginField::Origin
                           : (f == Field::Centre ? OriginField::Centre : OriginField::Vertex);
    std::optional<Point> point;
    outcomes[i] = Guarded([&] { return CheckOrigin(ch, which, pending[i].texts.front(), &point); });
    if (point && !ch.own.origin) ch.own.origin = point;
    done[i] = true;
  }
  for (std::size_t i = 0; i < pending.size(); ++i) {
    if (pending[i].field != Field::Rotated) continue;
    std::optional<Poly> poly;
    outcomes[i] = Guarded([&] { return CheckRotated(ch, pending[i].texts.front(), &poly); });
    if (poly && !ch.own.rotated) ch.own.rotated = poly;
    done[i] = true;
  }

  for (std::size_t i = 0; i < pending.size(); ++i)
    if (!done[i]) outcomes[i] = Guarded([&] { return CheckField(ch, pending[i]); });

  Report report;
  report.kind = solution.kind;
  report.circle = solution.is_circle;
  for (std::size_t i = 0; i < pending.size(); ++i) {
    Item item;
    item.field = pending[i].field;
    item.given = Joined(pending[i].texts);
    item.verdict = outcomes[i].verdict;
    item.notes = std::move(outcomes[i].notes);
    std::sort(item.notes.begin(), item.notes.end());
    item.detail = std::move(outcomes[i].detail);
    item.expected = Expected(item.field, solution);
    for (Note n : item.notes)
      if (std::find(report.notes.begin(), report.notes.end(), n) == report.notes.end())
        report.notes.push_back(n);
    report.items.push_back(std::move(item));
  }
  std::sort(report.notes.begin(), report.notes.end());
  for (const Field slot : ScoredFields(solution)) {
    ++report.scored;
    bool given = false, right = true;
    for (const Item& item : report.items) {
      if (!InSlot(item.field, slot, solution)) continue;
      given = true;
      right = right && (item.verdict == Verdict::Correct || item.verdict == Verdict::Approximate);
    }
    if (!given) {
      report.missing.push_back(slot);
    } else if (right) {
      ++report.right;
    }
  }
  report.overall = report.right == report.scored ? Overall::Correct
                   : report.right == 0           ? Overall::Incorrect
                                                 : Overall::Partly;
  return report;
}

}  // namespace

Report Check(const solve::Solution& key, const Answer& answer, const Options& options) {
  try {
    return CheckAll(key, answer, options);
  } catch (const std::exception&) {
    // Only an arithmetic the exact types refuse gets here: every field is then unjudged.
    Report report;
    report.kind = key.kind;
    report.circle = key.is_circle;
    for (const GivenField& given : answer.fields)
      report.items.push_back({given.field, given.text, Verdict::Incorrect, {}, {}, {}});
    report.missing = ScoredFields(key);
    report.scored = static_cast<int>(report.missing.size());
    return report;
  }
}

}  // namespace conic::check

// The checker: each field of an answer against the key, the slips that reproduce a wrong one,
// and the score. A value is read, compared exactly and, when wrong, compared again with what
// each slip gives; a note is only given when the slip reproduces the value exactly.
#include <algorithm>
#include <functional>
#include <stdexcept>

#include "check/expected.h"
#include "check/field_check.h"

namespace conic::check {

// The views returned own no text, so `p` has to outlive them. The choice to split at commas is
// made for each text apart: "36, 5" is cut in two while "0,5" beside it stays one item.
std::vector<std::string_view> Items(const Pending& p, bool commas) {
  std::vector<std::string_view> items;
  for (const std::string& text : p.texts) {
    // Numbers may hold decimal commas: they are split at commas only when a space follows one.
    const bool split_commas = commas || text.find(", ") != std::string::npos;
    for (std::string_view item : SplitItems(text, split_commas)) items.push_back(item);
  }
  // With no texts, or none that yields an item, the list is empty and the caller decides what that
  // means.
  return items;
}

// A list that is partly right: some of the key's items missing (incomplete), some given items
// not the key's (extra). A list with no right item is simply wrong.
void ListNotes(const SetMatch& m, Outcome& o) {
  // Both notes can be set at once: key {1, 4} against given {1, 5} has one right item, lacks 4 and
  // adds 5. With nothing right, the outcome is left as it came.
  if (!m.some_right) return;
  if (m.missing) o.Add(Note::Incomplete);
  if (m.extra) o.Add(Note::Extra);
}

namespace {

// nullopt stands for two cases alike: a field that is not one number, and a number this curve does
// not have, such as p of an ellipse.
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

// Takes one frame's side of each pair and keeps the order: the task's own coordinates by default,
// the canonical ones when `canonical` is set.
template <class T>
std::vector<T> Originals(const std::vector<solve::InBoth<T>>& items, bool canonical = false) {
  std::vector<T> out;
  for (const auto& item : items) out.push_back(canonical ? item.canonical : item.original);
  return out;
}

// Declared without a body: only the Point and Line specializations below exist, so a use with
// another element type does not link. nullptr means the field holds no list of that type.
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

// --- The kind and the numbers ---

Outcome CheckKind(const Checker& ch, std::string_view text) {
  const Read<KindName> read = ReadKind(text);
  if (!read.value) return Outcome::Unread(read.error);
  // A plain "ellipse" is right for a circle too, since `k.circle` is then false; "circle" is right
  // only when the solution is one. The same test runs on whichever key Judge passes in.
  Outcome o = ch.Judge<KindName>(*read.value, [](const KindName& k, const Key& key) {
    const Solution& s = key.solution();
    return k.kind == s.kind && (!k.circle || s.is_circle);
  });
  if (!o.right()) o.Add(Note::WrongKind);
  return o;
}

// Exactly equal, or a decimal close enough to be approximate.
Outcome CompareNumber(const Number& given, const Root& exact, const Options& options) {
  // Exact equality goes first, so 0.5 for 1/2 is fully right and never falls to the decimal rules.
  if (Same(given.value, exact)) return Outcome::Right();
  // Fewer than three significant digits are too coarse to count as an approximation. Leading zeros
  // are not significant: 0.05 has one such digit.
  if (!given.decimal || given.decimal->significant < 3) return Outcome::Wrong();
  try {
    // One unit of the last decimal place given, kept as an exact fraction: 2.236 has three
    // fraction digits, so the unit is 1/1000.
    Rational unit = 1;
    for (int i = 0; i < given.decimal->fraction_digits; ++i) unit = unit / 10;
    const Root difference = exact - given.value;
    const Root bound = difference.Sign() < 0 ? -difference : difference;
    // Up to one whole unit off is accepted, so cutting off and rounding both pass: for √5 =
    // 2.23606..., 2.23 and 2.24 both lie within 0.01.
    if ((bound - Root(unit)).Sign() > 0) return Outcome::Wrong();
  } catch (const std::exception&) {
    // The difference of two radicals may have no exact form; closeness cannot then be shown and
    // the value counts as wrong.
    return Outcome::Wrong();
  }
  // In exact mode the close decimal is refused, but it keeps its note, which tells it from an
  // unexplained wrong value.
  if (options.exact) return {Verdict::Incorrect, {Note::Decimal}, {}};
  return {Verdict::Approximate, {Note::Decimal}, {}};
}

// Works in stages: read the text, compare with the key, try the slips through Judge, then try
// formula mistakes made from the key's own a, b and c. Each stage runs only if the one before left
// the value wrong and unexplained, except that the last can add to Judge's notes.
Outcome CheckNumber(const Checker& ch, Field field, std::string_view text) {
  const Read<Number> read = ReadNumber(text);
  if (!read.value) return Outcome::Unread(read.error);
  const Number& given = *read.value;
  const Solution& s = ch.key.solution();
  const std::optional<Root> exact = NumberOf(field, s);
  // The key has no such number for this curve, so any readable value is wrong, without a note.
  if (!exact) return Outcome::Wrong();
  Outcome o = CompareNumber(given, *exact, ch.options);
  // Stops for a right or approximate value, and also for a decimal refused by exact mode: its note
  // already explains it.
  if (o.verdict != Verdict::Incorrect || !o.notes.empty()) return o;
  o = ch.Judge<Root>(given.value, [field](const Root& v, const Key& key) {
    const std::optional<Root> k = NumberOf(field, key.solution());
    // A slipped solution can be another kind of curve with no such number, hence the test of `k`
    // before it is read.
    return k && Same(v, *k);
  });
  const Root& g = given.value;
  // A comparison that the exact types refuse ends the search for notes; the verdict and the notes
  // found so far stand.
  try {
    // The branches guarded by this flag read a and b without testing them, which relies on the
    // solution having both for these two kinds.
    const bool central = s.kind == Kind::Ellipse || s.kind == Kind::Hyperbola;
    // The other sign of b² in c² = a² ∓ b²: the ellipse's a² - b² read as a² + b², and back.
    const int wrong_sign = s.kind == Kind::Ellipse ? 1 : -1;
    switch (field) {
      case Field::A:
        // Getting here means the key has an a, so only b needs testing. Equal semi-axes are
        // excluded because swapping them changes nothing.
        if (s.b && Same(g, *s.b) && !Same(*s.a, *s.b)) o.Add(Note::AxesSwapped);
        break;
      case Field::B:
        if (s.a && Same(g, *s.a) && !Same(*s.a, *s.b)) o.Add(Note::AxesSwapped);
        break;
      case Field::C:
        // Compares squares, so no root has to be taken. For an ellipse with a = 3, b = 2 the true
        // c² is 5 and the wrong sign gives 13, so √13 gets the note. Squaring loses the sign,
        // hence the demand that g be positive.
        if (central && g.Sign() > 0 && Same(g * g, *s.a * *s.a + Root(wrong_sign) * *s.b * *s.b))
          o.Add(Note::CFormula);
        break;
      case Field::Eccentricity:
        // A circle has c = 0, so that case is ruled out before the division. With a = 3 and c = √5
        // this catches 3/√5 given for √5/3.
        if (central && s.c && !s.c->IsZero() && Same(g, *s.a / *s.c))
          o.Add(Note::EccentricityInverted);
        // The same wrong sign carried into e = c/a, multiplied out by a²: for a = 3, b = 2 a given
        // √13/3 yields 13/9 · 9 = 13 = 9 + 4.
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

// --- Lists ---

template <class T>
Outcome CheckList(const Checker& ch, Field field, const std::vector<T>& given) {
  // Judge may run this on slipped keys too, where the field can be empty or belong to another kind
  // of curve. Order does not matter, as the lists are compared as sets.
  const auto matches = [field](const std::vector<T>& g, const Key& key) {
    const auto* list = ListOf<T>(field, key.solution());
    return list && CompareSets(g, Originals(*list)).equal;
  };
  Outcome o = ch.Judge<std::vector<T>>(given, matches);
  if (o.right()) return o;
  const auto* list = ListOf<T>(field, ch.key.solution());
  if (!list) return o;
  const std::vector<T> canonical = Originals(*list, true);
  // The second test keeps the note from curves whose canonical and original coordinates coincide,
  // where it would tell the student nothing.
  if (CompareSets(given, canonical).equal && !CompareSets(canonical, Originals(*list)).equal)
    o.Add(Note::CanonicalFrameCoordinates);
  // A named cause takes precedence: the notes on missing and extra items are added only when
  // nothing else explains the list.
  if (!o.notes.empty()) return o;
  ListNotes(CompareSets(given, Originals(*list)), o);
  return o;
}

// All items must be readable before any is judged: the first that `reader` refuses makes the whole
// field unread, with that item's message.
template <class T>
Outcome ReadAndCheckList(const Checker& ch, const Pending& p,
                         const std::function<Read<T>(std::string_view)>& reader) {
  std::vector<T> given;
  const std::vector<std::string_view> items = Items(p, true);
  // The count is checked before parsing, which bounds the work of reading and of comparing the
  // sets.
  if (items.size() > kMaxItems) return Outcome::Unread(TooManyItems());
  for (std::string_view item : items) {
    Read<T> read = reader(item);
    if (!read.value) return Outcome::Unread(read.error);
    given.push_back(std::move(*read.value));
  }
  if (given.empty()) return Outcome::Unread({"check.unreadable.empty", {}});
  return CheckList(ch, p.field, given);
}

Outcome CheckCanonical(const Checker& ch, std::string_view text) {
  const Read<Poly> read = ReadCurveEquation(text, EquationFrame::Canonical);
  if (!read.value) return Outcome::Unread(read.error);
  const Poly& g = *read.value;
  // Proportional ignores a common factor, so 4X² + 9Y² = 36 is as right as X²/9 + Y²/4 = 1.
  Outcome o = ch.Judge<Poly>(
      g, [](const Poly& p, const Key& key) { return Proportional(key.canonical(), p); });
  if (o.right()) return o;
  // The key with X and Y exchanged: X²/4 + Y²/9 = 1 given for X²/9 + Y²/4 = 1.
  if (Proportional(Swapped(ch.key.canonical()), g)) o.Add(Note::AxesSwapped);
  // The right curve in a frame that is not the canonical one: the task itself, or the equation
  // after the rotation alone.
  try {
    // Turning the task by the key's angle may need radicals that do not combine; the note is then
    // skipped and the verdict stays.
    const Solution& s = ch.key.solution();
    if (Proportional(ch.key.task(), g) || Proportional(ch.key.Rotated({s.cos_phi, s.sin_phi}), g))
      o.Add(Note::NotCanonical);
  } catch (const std::exception&) {
  }
  return o;
}

// --- The score ---

// The field that stands for the frame's origin in the score: the centre of a curve that has
// one, the parabola's vertex, else O′.
Field OriginSlot(const Solution& s) {
  // The order matters: a centre wins over a vertex, and O′ is left for curves that have neither,
  // such as parallel lines.
  if (s.centre) return Field::Centre;
  if (s.vertex) return Field::Vertex;
  return Field::Origin;
}

// Lists what a full answer must hold for this curve, so the maximum score varies: 8 for an
// unrotated circle (3 + 5), 12 for a rotated hyperbola (3 + 2 + 5 directrices and asymptotes + 2).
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
  // Sorted by the order of the Field enum, which becomes the order of the missing fields in the
  // report.
  std::sort(fields.begin(), fields.end());
  return fields;
}

// Whether the item counts toward the slot `slot`.
bool InSlot(Field item, Field slot, const Solution& s) {
  // O′ counts for any curve. A given centre counts unless the curve has a vertex and no centre, so
  // for a parabola only O′ and the vertex fill this slot.
  if (slot == OriginSlot(s))
    return item == Field::Origin || (item == Field::Centre && (s.centre || !s.vertex)) ||
           (item == Field::Vertex && s.vertex);
  return item == slot;
}

// Merges repeated list fields into the first entry, in order. Other fields keep one entry per
// mention, so a value of a given twice is judged twice.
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
  // Gather puts at least one text in each entry, so front() has something to return; fields that
  // are not lists have exactly one.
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
  // Re-solves the task once for each slip in reading its coefficients. A slip with no solution is
  // left out, so there are zero to two entries.
  std::vector<Slip> slips;
  for (const bool b : {true, false}) {
    if (std::optional<Solution> s = SolveSlipped(solution.coefficients, b))
      slips.push_back({b ? Note::BNotHalved : Note::DENotHalved, Key(std::move(*s))});
  }
  Checker ch{key, slips, options, {}};
  const std::vector<Pending> pending = Gather(answer);
  // `outcomes` and `done` run parallel to `pending`. The passes below mark what they judged, and
  // the last pass takes the rest.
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
    // An unreadable value does not take the slot, so a later readable one of the same field can
    // still join the rotation.
    if (!read.value) {
      outcomes[i] = Outcome::Unread(read.error);
      continue;
    }
    const std::size_t slot = f == Field::Cos ? 0 : f == Field::Sin ? 1 : 2;
    // Refers into `rotation` itself, so the assignment below also decides whether a later value
    // counts as a second one.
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
  // Cos, sin and tan are judged together, since each may be right alone yet not fit the others. If
  // the check throws, `r` keeps its default outcomes.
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
        // The candidate must agree with each value given and be a true rotation: cos 3/5 with sin
        // 4/5 passes, as 9/25 + 16/25 = 1. The first that fits is kept.
        if (Agreement(rotation, c) == Given(rotation) && Same(c.cos * c.cos + c.sin * c.sin, 1)) {
          ch.own.rotation = c;
          break;
        }
      } catch (const std::exception&) {
      }
    }
  } else if (!solution.rotated) {
    // With no rotation needed and none given, the student's frame is the unturned one. If the task
    // is rotated and no angle is given, it stays unset.
    ch.own.rotation = Rotation{1, 0};
  }
  // Runs after the rotation is settled and before the rotated equation, because each step may lean
  // on what `ch.own` already holds.
  for (std::size_t i = 0; i < pending.size(); ++i) {
    const Field f = pending[i].field;
    if (f != Field::Origin && f != Field::Centre && f != Field::Vertex) continue;
    const OriginField which =
        f == Field::Origin ? OriginField::Origin
                           : (f == Field::Centre ? OriginField::Centre : OriginField::Vertex);
    std::optional<Point> point;
    outcomes[i] = Guarded([&] { return CheckOrigin(ch, which, pending[i].texts.front(), &point); });
    // The first point obtained becomes the student's origin, whichever of the three fields it came
    // under; later ones are judged but do not replace it.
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

  // Only now is the student's frame complete, so the remaining fields can be judged in any order.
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
    // Sorted by the enum's order, so the report does not depend on the order in which the checks
    // found the notes.
    std::sort(item.notes.begin(), item.notes.end());
    item.detail = std::move(outcomes[i].detail);
    // Not guarded field by field: an exception from printing the key ends CheckAll and leads to
    // the fallback in Check.
    item.expected = Expected(item.field, solution);
    for (Note n : item.notes)
      if (std::find(report.notes.begin(), report.notes.end(), n) == report.notes.end())
        report.notes.push_back(n);
    report.items.push_back(std::move(item));
  }
  std::sort(report.notes.begin(), report.notes.end());
  // Several items can fall in one slot, and all of them must be right: a correct centre beside a
  // wrong O′ earns nothing. Approximate values count as right.
  for (const Field slot : ScoredFields(solution)) {
    ++report.scored;
    bool given = false, right = true;
    for (const Item& item : report.items) {
      if (!InSlot(item.field, slot, solution)) continue;
      given = true;
      right = right && (item.verdict == Verdict::Correct || item.verdict == Verdict::Approximate);
    }
    // An unanswered slot is listed as missing and still counts in `scored`, so leaving a field out
    // lowers the result.
    if (!given) {
      report.missing.push_back(slot);
    } else if (right) {
      ++report.right;
    }
  }
  // ScoredFields starts with three fields whatever the curve, so `scored` is not zero and an empty
  // answer cannot come out as Correct.
  report.overall = report.right == report.scored ? Overall::Correct
                   : report.right == 0           ? Overall::Incorrect
                                                 : Overall::Partly;
  return report;
}

}  // namespace

// Does not let a failure of the exact arithmetic reach the caller: it falls back to a report where
// each given field is incorrect and has no note or expected value.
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
    // Here all scored fields are listed as missing, even those the student gave, since none could
    // be judged.
    report.missing = ScoredFields(key);
    report.scored = static_cast<int>(report.missing.size());
    return report;
  }
}

}  // namespace conic::check

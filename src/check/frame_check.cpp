// The frame of an answer judged as one: cos, sin and tan against every right rotation, the one
// that agrees with most of them chosen, and the slips (−φ, φ + 90°, the slipped tasks) that give
// all of them; O′, the centre and the vertex against the key's.
#include <stdexcept>

#include "check/field_check.h"

namespace conic::check {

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

namespace {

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

}  // namespace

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

namespace {

bool OriginMatches(OriginField which, const Point& p, const Key& key) {
  const Solution& s = key.solution();
  switch (which) {
    case OriginField::Origin:
      return key.OriginRight(p);
    case OriginField::Centre:
      // Parallel lines have a line of centres: any point of it is the origin of a right frame.
      if (!s.centre) return !s.vertex && key.OriginRight(p);
      return Same(p, s.centre->original);
    case OriginField::Vertex:
      return s.vertex && Same(p, s.vertex->original);
  }
  return false;
}

}  // namespace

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

}  // namespace conic::check

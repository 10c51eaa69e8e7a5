// The names of the fields and the notes: one table each, the first name of a field the one JSON
// and CSV write, the rest what students and header rows use for it.
#include <array>
#include <initializer_list>

#include "check/report.h"
#include "check/words.h"

namespace conic::check {

namespace {

struct FieldNames {
  Field field;
  std::string_view name;
  std::initializer_list<std::string_view> aliases;  // compared by NameKey
};

const std::array<FieldNames, 24>& FieldTable() {
  static const std::array<FieldNames, 24> table = {{
      {Field::Kind, "kind", {"тип", "вид", "type"}},
      {Field::Canonical,
       "canonical",
       {"каноническое", "каноническоеуравнение", "canonicalequation", "canonicalform"}},
      {Field::Cos, "cos", {"cosφ", "cosphi", "косинус", "cosine"}},
      {Field::Sin, "sin", {"sinφ", "sinphi", "синус", "sine"}},
      {Field::Tan, "tan", {"tg", "tgφ", "tanφ", "tgphi", "tanphi", "тангенс", "tangent"}},
      {Field::Origin, "origin", {"o", "начало", "началокоординат", "новоеначало"}},
      {Field::Centre, "centre", {"center", "центр"}},
      {Field::Vertex, "vertex", {"вершина"}},
      {Field::A, "a", {"а"}},
      {Field::B, "b", {}},
      {Field::C, "c", {"с"}},
      {Field::Eccentricity, "eccentricity", {"e", "ε", "эксцентриситет"}},
      {Field::P, "p", {"параметр", "parameter"}},
      {Field::Foci, "foci", {"focus", "focuses", "фокусы", "фокус"}},
      {Field::Vertices, "vertices", {"вершины"}},
      {Field::Directrices, "directrices", {"directrix", "директрисы", "директриса"}},
      {Field::Asymptotes, "asymptotes", {"asymptote", "асимптоты", "асимптота"}},
      {Field::Axes, "axes", {"axis", "оси", "ось", "осисимметрии", "axesofsymmetry"}},
      {Field::Lines, "lines", {"line", "прямые", "прямая"}},
      {Field::Invariants, "invariants", {"инварианты"}},
      {Field::Eigenvalues,
       "eigenvalues",
       {"собственныезначения", "корнихарактеристическогоуравнения", "λ"}},
      {Field::Characteristic,
       "characteristic",
       {"характеристическое", "характеристическоеуравнение", "characteristicequation"}},
      {Field::Rotated, "rotated", {"послеповорота", "afterrotation"}},
      {Field::Reduced, "reduced", {"послепереноса", "aftertranslation"}},
  }};
  return table;
}

constexpr std::array<std::string_view, 17> kNoteNames = {
    "B_not_halved",
    "DE_not_halved",
    "axes_swapped",
    "angle_sign",
    "origin_in_rotated_frame",
    "canonical_frame_coordinates",
    "c_formula",
    "eccentricity_inverted",
    "p_doubled",
    "p_halved",
    "wrong_kind",
    "incomplete",
    "extra",
    "not_canonical",
    "decimal",
    "unreadable",
    "follow_through",
};
static_assert(kNoteNames.size() == static_cast<std::size_t>(Note::FollowThrough) + 1,
              "one name for each Note, in the enum's order");

}  // namespace

std::string_view FieldName(Field field) {
  return FieldTable()[static_cast<std::size_t>(field)].name;
}

std::optional<Field> FieldOf(std::string_view name) {
  const std::string key = NameKey(name);
  if (key.empty()) return std::nullopt;
  for (const FieldNames& entry : FieldTable()) {
    if (key == entry.name) return entry.field;
    for (const std::string_view alias : entry.aliases)
      if (key == alias) return entry.field;
  }
  return std::nullopt;
}

bool IsListField(Field field) {
  switch (field) {
    case Field::Foci:
    case Field::Vertices:
    case Field::Directrices:
    case Field::Asymptotes:
    case Field::Axes:
    case Field::Lines:
    case Field::Eigenvalues:
    case Field::Invariants:
      return true;
    default:
      return false;
  }
}

std::string_view NoteName(Note note) { return kNoteNames[static_cast<std::size_t>(note)]; }

std::optional<Note> NoteOf(std::string_view name) {
  for (std::size_t i = 0; i < kNoteNames.size(); ++i)
    if (kNoteNames[i] == name) return static_cast<Note>(i);
  return std::nullopt;
}

}  // namespace conic::check

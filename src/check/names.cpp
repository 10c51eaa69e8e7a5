// The names of the fields and the notes: one table each, the first name of a field the one JSON
// and CSV write, the rest what students and header rows use for it.
#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "check/report.h"
#include "check/words.h"
#include "lang/nearest_word.h"

namespace conic::check {

namespace {

// The views and alias lists own nothing. They stay valid because the rows are braced in place
// inside a static table of string literals; a row built from temporary strings would dangle.
struct FieldNames {
  Field field;
  std::string_view name;
  std::initializer_list<std::string_view> aliases;  // as a student writes them
};

// The rows must stand in the order of the Field enum, since FieldName indexes the table by the
// enum's value. The only alias of a, and that of c, is the Cyrillic letter that looks the same.
const std::array<FieldNames, 24>& FieldTable() {
  static const std::array<FieldNames, 24> table = {{
      {Field::Kind, "kind", {"тип", "вид", "type"}},
      {Field::Canonical,
       "canonical",
       {"каноническое", "каноническое уравнение", "canonical equation", "canonical form"}},
      {Field::Cos, "cos", {"cos φ", "cos phi", "косинус", "cosine"}},
      {Field::Sin, "sin", {"sin φ", "sin phi", "синус", "sine"}},
      {Field::Tan, "tan", {"tg", "tg φ", "tan φ", "tg phi", "tan phi", "тангенс", "tangent"}},
      {Field::Origin, "origin", {"o", "начало", "начало координат", "новое начало"}},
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
      {Field::Axes, "axes", {"axis", "оси", "ось", "оси симметрии", "axes of symmetry"}},
      {Field::Lines, "lines", {"line", "прямые", "прямая"}},
      {Field::Invariants, "invariants", {"инварианты"}},
      {Field::Eigenvalues,
       "eigenvalues",
       {"собственные значения", "корни характеристического уравнения", "λ"}},
      {Field::Characteristic,
       "characteristic",
       {"характеристическое", "характеристическое уравнение", "characteristic equation"}},
      {Field::Rotated, "rotated", {"после поворота", "after rotation"}},
      {Field::Reduced, "reduced", {"после переноса", "after translation"}},
  }};
  return table;
}

// NoteName and NoteOf convert between a position here and a Note, so a new name goes where its
// Note stands in the enum. The assertion below compares the sizes only, and counts on
// FollowThrough being the last Note; the order has to be kept by hand.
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

namespace {

// Every name of every field as it is compared, by NameKey, and as it is offered to a student who
// mistyped one.
struct NameEntry {
  Field field;
  // Owned here, because NameKey's result is kept for later lookups; `written` can be a view, as it
  // points at a literal of the table.
  std::string key;
  std::string_view written;
};

// Built once, on the first call, and not changed afterwards, so views into its keys and positions
// in it stay good between calls. Each field gives its main name first, then its aliases.
const std::vector<NameEntry>& NameEntries() {
  static const std::vector<NameEntry> entries = [] {
    std::vector<NameEntry> all;
    for (const FieldNames& entry : FieldTable()) {
      all.push_back({entry.field, NameKey(entry.name), entry.name});
      for (const std::string_view alias : entry.aliases)
        all.push_back({entry.field, NameKey(alias), alias});
    }
    return all;
  }();
  return entries;
}

}  // namespace

std::optional<Field> FieldOf(std::string_view name) {
  const std::string key = NameKey(name);
  // A name that NameKey reduces to nothing names no field. Otherwise the first equal key wins, so
  // if two fields shared a name the earlier row would get it.
  if (key.empty()) return std::nullopt;
  for (const NameEntry& entry : NameEntries())
    if (key == entry.key) return entry.field;
  return std::nullopt;
}

std::optional<std::string_view> NearestFieldName(std::string_view name) {
  std::vector<std::string_view> keys;
  std::vector<int> fields;
  // One element is added to both lists for every entry, none skipped, so that the index found
  // below is also an index into NameEntries.
  for (const NameEntry& entry : NameEntries()) {
    keys.push_back(entry.key);
    fields.push_back(static_cast<int>(entry.field));
  }
  // Field names are short and many ("tan" is two edits from "task"): one edit for every three
  // letters of the name.
  const std::string key = NameKey(name);
  std::size_t letters = 0;
  // Counts letters, not bytes: UTF-8 continuation bytes have the form 10xxxxxx and are left out,
  // so "ось", six bytes long, counts as 3.
  for (const char c : key) letters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  // The limit stays between 1 and 2: 2 letters give 0, raised to 1; 5 give 1; 6 give 2; 12 give 4,
  // lowered to 2.
  const std::optional<std::size_t> i =
      lang::NearestIndex(key, keys, fields, std::clamp<std::size_t>(letters / 3, 1, 2));
  if (!i) return std::nullopt;
  return NameEntries()[*i].written;
}

// The arguments end up as the caller's own, the quoted name, then the suggestion if there is one.
// With a suggestion the id changes too, so each id passed in needs a second message text under the
// id with the suffix.
lang::Message UnknownFieldMessage(std::string_view id, std::vector<std::string> args,
                                  std::string_view name) {
  args.push_back(lang::QuoteInput(name));
  std::string full(id);
  if (const std::optional<std::string_view> meant = NearestFieldName(name)) {
    args.emplace_back(*meant);
    full += "_did_you_mean";
  }
  return {std::move(full), std::move(args)};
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
    // A Field added to the enum lands here and counts as a single value until it is listed above.
    default:
      return false;
  }
}

std::string_view NoteName(Note note) { return kNoteNames[static_cast<std::size_t>(note)]; }

std::optional<Note> NoteOf(std::string_view name) {
  // Compared byte for byte, not through NameKey as field names are: "b_not_halved" finds nothing.
  for (std::size_t i = 0; i < kNoteNames.size(); ++i)
    if (kNoteNames[i] == name) return static_cast<Note>(i);
  return std::nullopt;
}

}  // namespace conic::check

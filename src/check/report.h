// What `conic check` reads and what it finds: a student's answer to one task, field by field, and
// the verdict on each field with the slips that explain a wrong one. Pure data; the checker
// (check/check.cpp, answer_text.h for typed answers) fills a Report, the command and the page
// print it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lang/lang.h"
#include "solve/solution.h"

namespace conic::check {

// The fields of an answer, in the order a solution is written: the result, then the steps.
enum class Field : uint8_t {
  Kind,
  Canonical,
  Cos,
  Sin,
  Tan,
  Origin,
  Centre,
  Vertex,
  A,
  B,
  C,
  Eccentricity,
  P,
  Foci,
  Vertices,
  Directrices,
  Asymptotes,
  Axes,
  Lines,
  Invariants,
  Eigenvalues,
  Characteristic,
  Rotated,
  Reduced,
};

// The name JSON and CSV use: "kind", "canonical", "cos", ..., "foci", "reduced".
std::string_view FieldName(Field field);
// The field a name given by a student or a header row stands for, in English or Russian ("фокусы",
// "focus", "O′", "Каноническое"); case, spaces and primes are ignored. Nothing for an unknown name.
std::optional<Field> FieldOf(std::string_view name);
// The name of a field that `name`, which is none, most likely misspells ("focii": "foci",
// "фокуз": "фокус"), written as the student would write it; nothing when none is near.
std::optional<std::string_view> NearestFieldName(std::string_view name);
// The message `id` about the unknown field `name`, its arguments `args` and then the name quoted;
// when a field's name is near, `id` + "_did_you_mean" with that name as the last argument.
lang::Message UnknownFieldMessage(std::string_view id, std::vector<std::string> args,
                                  std::string_view name);
// Whether the field holds a list of items (foci, vertices, directrices, asymptotes, axes, lines,
// eigenvalues, invariants).
bool IsListField(Field field);

// One field as given: the text after "field:", or one item of a list field given on a line of
// its own or as an entry of a JSON list. A list field given twice gathers its items.
struct GivenField {
  Field field;
  std::string text;
};

struct Answer {
  std::vector<GivenField> fields;  // in the order given
};

enum class Verdict : uint8_t { Correct, Approximate, Incorrect, Unreadable };

// The slips that can explain a wrong item, and the marks on a right one (Decimal, FollowThrough).
enum class Note : uint8_t {
  BNotHalved,
  DENotHalved,
  AxesSwapped,
  AngleSign,
  OriginInRotatedFrame,
  CanonicalFrameCoordinates,
  CFormula,
  EccentricityInverted,
  PDoubled,
  PHalved,
  WrongKind,
  Incomplete,
  Extra,
  NotCanonical,
  Decimal,
  Unreadable,
  FollowThrough,
};

// The fixed name of a note: "B_not_halved", "DE_not_halved", "axes_swapped", ..., "follow_through".
std::string_view NoteName(Note note);
std::optional<Note> NoteOf(std::string_view name);

// The verdict on one field of the answer.
struct Item {
  Field field;
  std::string given;  // the text as given (a list field's items joined with "; ")
  Verdict verdict = Verdict::Incorrect;
  std::vector<Note> notes;
  // What could not be read (Unreadable), or which operation of a step went wrong; empty id when
  // there is nothing more to say than the notes.
  lang::Message detail;
  // The key's value in the exact syntax of `conic solve`'s JSON ("2*sqrt(5)/5", "[-2, 1]",
  // "X^2/9 + Y^2/4 = 1"), for --show-answer.
  std::string expected;
};

enum class Overall : uint8_t { Correct, Partly, Incorrect };

struct Report {
  solve::Kind kind = solve::Kind::Ellipse;  // the key's kind
  bool circle = false;
  std::vector<Item> items;     // one per field given, in the order of the answer
  std::vector<Field> missing;  // scored fields not given, in Field order
  std::vector<Note> notes;     // every note of the items, once each, in Note order
  int scored = 0;              // the fields the task asks for
  int right = 0;               // of them, those right or approximate
  Overall overall = Overall::Incorrect;
};

struct Options {
  bool exact = false;  // a decimal is wrong (note Decimal), not approximate
};

// Checks `answer` against the exact solution of its task (`key.coefficients` is the task).
Report Check(const solve::Solution& key, const Answer& answer, const Options& options = {});

}  // namespace conic::check

/*
 * Turns a checked answer into text for a student, one JSON object, or the CSV grade table of a
 * class. ReportText and ReportJson walk the report's items and missing fields and append to one
 * string; GradeTable goes over the answers once, writing their rows while it gathers the totals
 * and note counts printed below them. A score passes from ScoreOf as an exact Share to Decimal,
 * the one place where it is rounded. Nothing is kept between calls.
 */
#include "check/print_report.h"

#include <cstdint>
#include <map>
#include <numeric>

#include "solve/json_writer.h"
#include "solve/print.h"

namespace conic::check {
namespace {

// A share of whole answers, kept exact until it is printed: a class's total adds scores with
// different denominators.
struct Share {
  std::int64_t num = 0, den = 1;

  // Brings both shares to their least common denominator and reduces the sum, which keeps the
  // numbers small: 1/2 plus 1/3 gives l = 6 and 3 + 2 = 5, so 5/6. `d` must be positive, as 0
  // would lead to a division by zero. A sum of zero returns to 0/1, because gcd(0, den) is den.
  void Add(std::int64_t n, std::int64_t d) {
    const std::int64_t l = std::lcm(den, d);
    num = num * (l / den) + n * (l / d);
    den = l;
    const std::int64_t g = std::gcd(num, den);
    if (g > 1) num /= g, den /= g;
  }
};

// `share` rounded half up to three decimals, without trailing zeros.
std::string Decimal(const Share& share, bool decimal_comma) {
  // Adding half of the doubled denominator makes the truncating division round: 7/9 gives (14000 +
  // 9) / 18 = 778. This holds for shares that are not negative.
  const std::int64_t thousandths = (share.num * 1000 * 2 + share.den) / (share.den * 2);
  std::string text = std::to_string(thousandths / 1000);
  // The added 1000 keeps leading zeros: 50 thousandths become "1050", then "050", and the loop
  // leaves "05", so 1/20 prints as 0.05.
  std::string fraction = std::to_string(1000 + thousandths % 1000).substr(1);
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  if (!fraction.empty()) text += (decimal_comma ? "," : ".") + fraction;
  return text;
}

Share ScoreOf(const Report& report) {
  Share share;
  // With no field asked for, the share stays 0/1 and prints as "0" instead of getting a zero
  // denominator.
  if (report.scored > 0) share.Add(report.right, report.scored);
  return share;
}

// The word goes into JSON and CSV as it stands and also completes the "check.overall." message id
// in ReportText, so a changed word needs a matching message.
const char* OverallName(Overall overall) {
  switch (overall) {
    case Overall::Correct:
      return "correct";
    case Overall::Partly:
      return "partly";
    case Overall::Incorrect:
      break;
  }
  return "incorrect";
}

const char* VerdictName(Verdict verdict) {
  switch (verdict) {
    case Verdict::Correct:
      return "correct";
    case Verdict::Approximate:
      return "approximate";
    case Verdict::Incorrect:
      return "incorrect";
    case Verdict::Unreadable:
      break;
  }
  return "unreadable";
}

const char* Mark(Verdict verdict) {
  switch (verdict) {
    case Verdict::Correct:
      return "✓";
    case Verdict::Approximate:
      return "≈";
    case Verdict::Incorrect:
      return "✗";
    case Verdict::Unreadable:
      break;
  }
  return "?";
}

std::string FieldWords(lang::Language language, Field field) {
  // The id is built from the fixed field name, so a new Field needs a "check.field." message too.
  return lang::Text(language, "check.field." + std::string(FieldName(field)));
}

void AppendNoteList(std::string& out, const std::vector<Note>& notes) {
  out += '[';
  for (std::size_t i = 0; i < notes.size(); ++i) {
    if (i > 0) out += ", ";
    solve::AppendJsonString(out, NoteName(notes[i]));
  }
  out += ']';
}

// Joined with spaces, not commas, so that the notes stay within one CSV column.
std::string NotesCell(const std::vector<Note>& notes) {
  std::string cell;
  for (const Note note : notes) {
    if (!cell.empty()) cell += ' ';
    cell += NoteName(note);
  }
  return cell;
}

}  // namespace

std::string ScoreText(const Report& report, bool decimal_comma) {
  return Decimal(ScoreOf(report), decimal_comma);
}

std::string ReportText(const Report& report, const AnswerSource& source,
                       const TextOptions& options) {
  const lang::Language language = options.language;
  const auto T = [&](std::string_view id, std::initializer_list<std::string_view> args = {}) {
    return lang::Text(language, id, args);
  };
  std::string out;
  if (options.heading) {
    // The arguments are views into temporary strings, which live until the end of this whole
    // statement; T must use them before then. The two messages take different arguments: student,
    // variant, number and line with a key, otherwise line and task.
    out += source.keyed ? T("check.text.heading_keyed",
                            {source.student.empty() ? T("check.text.no_name") : source.student,
                             std::to_string(source.variant), std::to_string(source.number),
                             std::to_string(source.line)})
                        : T("check.text.heading", {std::to_string(source.line), source.task});
    out += '\n';
  }
  const std::string indent = "    ";
  for (const Item& item : report.items) {
    out += std::string(Mark(item.verdict)) + " " + FieldWords(language, item.field) + ": " +
           item.given + "\n";
    for (const Note note : item.notes) {
      // One name selects both the explanation and the hint, so a note needs a message under each
      // prefix.
      const std::string name(NoteName(note));
      out += indent + T("check.note." + name) + ". " + T("check.hint." + name) + "\n";
    }
    if (!item.detail.id.empty()) out += indent + lang::Text(language, item.detail) + "\n";
    // An item without a key value gets no line here, while ReportJson writes its empty string.
    if (options.show_answer && !item.expected.empty())
      out += indent + T("check.text.expected", {item.expected}) + "\n";
  }
  if (!report.missing.empty()) {
    std::string fields;
    for (const Field field : report.missing) {
      if (!fields.empty()) fields += ", ";
      fields += FieldWords(language, field);
    }
    out += T("check.text.missing", {fields}) + "\n";
  }
  // The language's own messages decide the decimal sign: a message that is exactly "," selects the
  // comma, and anything else the point.
  const bool comma = T("check.text.decimal_comma") == ",";
  out += T("check.text.score",
           {std::to_string(report.right), std::to_string(report.scored),
            ScoreText(report, comma),
            T(std::string("check.overall.") + OverallName(report.overall))}) +
         "\n";
  return out;
}

std::string ReportJson(const Report& report, const AnswerSource& source, bool show_answer) {
  std::string out = "{\"line\": " + std::to_string(source.line);
  if (source.keyed) {
    out += ", \"student\": ";
    solve::AppendJsonString(out, source.student);
    out += ", \"variant\": " + std::to_string(source.variant) +
           ", \"number\": " + std::to_string(source.number);
  }
  out += ", \"task\": ";
  solve::AppendJsonString(out, source.task);
  out += ", \"kind\": ";
  solve::AppendJsonString(out, solve::JsonName(report.kind));
  out += ", \"verdict\": ";
  solve::AppendJsonString(out, OverallName(report.overall));
  // The score is an unquoted JSON number, so it relies on ScoreText's default decimal point; a
  // comma would split it in two.
  out += ", \"score\": " + ScoreText(report) + ", \"items\": [";
  for (std::size_t i = 0; i < report.items.size(); ++i) {
    const Item& item = report.items[i];
    out += i > 0 ? ", {\"field\": " : "{\"field\": ";
    solve::AppendJsonString(out, FieldName(item.field));
    out += ", \"given\": ";
    solve::AppendJsonString(out, item.given);
    out += ", \"verdict\": ";
    solve::AppendJsonString(out, VerdictName(item.verdict));
    out += ", \"notes\": ";
    AppendNoteList(out, item.notes);
    if (show_answer) {
      out += ", \"expected\": ";
      solve::AppendJsonString(out, item.expected);
    }
    out += '}';
  }
  out += "], \"missing\": [";
  for (std::size_t i = 0; i < report.missing.size(); ++i) {
    if (i > 0) out += ", ";
    solve::AppendJsonString(out, FieldName(report.missing[i]));
  }
  out += "], \"notes\": ";
  AppendNoteList(out, report.notes);
  out += "}\n";
  return out;
}

std::string CsvCell(std::string_view text) {
  // The semicolon counts because some spreadsheets separate cells with it. The emptiness test must
  // precede front() and back(), which are undefined on empty text.
  const bool quote = text.find_first_of(",;\"\r\n") != std::string_view::npos ||
                     (!text.empty() && (text.front() == ' ' || text.back() == ' '));
  if (!quote) return std::string(text);
  std::string cell = "\"";
  for (const char c : text) {
    // A quote inside a quoted cell is doubled: a"b becomes "a""b".
    if (c == '"') cell += '"';
    cell += c;
  }
  return cell + '"';
}

std::string GradeTable(const std::vector<GradedAnswer>& answers) {
  std::string out = "student,variant,number,score,verdict,notes\n";
  struct Total {
    int answers = 0;
    Share score;
  };
  std::vector<std::string> students;  // in the order they first appear
  // Keyed by the name alone, so answers under the same name, the empty one included, share one
  // total.
  std::map<std::string, Total> totals;
  std::map<Note, int> counts;
  for (const GradedAnswer& graded : answers) {
    const AnswerSource& source = graded.source;
    const Report& report = graded.report;
    out += CsvCell(source.student) + "," + std::to_string(source.variant) + "," +
           std::to_string(source.number) + "," + ScoreText(report) + "," +
           OverallName(report.overall) + "," + CsvCell(NotesCell(report.notes)) + "\n";
    // try_emplace leaves an existing total untouched and reports whether the name is new, so
    // `students` receives each name once.
    const auto [total, first] = totals.try_emplace(source.student);
    if (first) students.push_back(source.student);
    ++total->second.answers;
    // Sums the exact share, not the rounded text: three answers of 1/3 total 1, where three times
    // 0.333 would give 0.999.
    const Share score = ScoreOf(report);
    total->second.score.Add(score.num, score.den);
    // A report lists a note once however many items have it, so this counts answers, not slips.
    for (const Note note : report.notes) ++counts[note];
  }
  out += "\nstudent,answers,total\n";
  for (const std::string& student : students) {
    const Total& total = totals[student];
    out += CsvCell(student) + "," + std::to_string(total.answers) + "," +
           Decimal(total.score, false) + "\n";
  }
  out += "\nnote,answers\n";
  // The map is ordered by the enum, so the rows follow Note order, and a note that no answer has
  // gets no row.
  for (const auto& [note, count] : counts)
    out += std::string(NoteName(note)) + "," + std::to_string(count) + "\n";
  return out;
}

}  // namespace conic::check

#include "check/answer_file.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <optional>

namespace conic::check {
namespace {

using Json = nlohmann::ordered_json;  // the fields in the order given

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Variants and numbers beyond any set `conic generate` makes are slips, not tasks.
constexpr int kMaxWhole = 1000000;

std::string_view WithoutByteOrderMark(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  return text;
}

lang::Message AtLine(std::string id, int line, std::vector<std::string> more = {}) {
  more.insert(more.begin(), std::to_string(line));
  return {std::move(id), std::move(more)};
}

bool Blank(std::string_view text) {
  return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// A value as one line: a line break inside a cell (a spreadsheet's Alt+Enter between the items
// of a list) or a JSON string reads as a blank, as it would between the items on one line.
std::string OneLine(std::string text) {
  for (char& c : text)
    if (c == '\n' || c == '\r') c = ' ';
  return text;
}

// A whole number from 1 to kMaxWhole, written as digits with blanks around them.
std::optional<int> WholeOf(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(" \t") + 1 - first);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > kMaxWhole)
    return std::nullopt;
  return value;
}

// A JSON integer or a string of digits, as forms and spreadsheets write a number.
std::optional<int> WholeOfJson(const Json& value) {
  if (value.is_number_integer()) {
    const auto n = value.get<std::int64_t>();
    if (n < 1 || n > kMaxWhole) return std::nullopt;
    return static_cast<int>(n);
  }
  if (value.is_string()) return WholeOf(value.get_ref<const std::string&>());
  return std::nullopt;
}

// The text of a value a student gave: a string as it is, a number as JSON writes it (a form may
// send 3 rather than "3").
std::optional<std::string> TextOf(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number()) return value.dump();
  return std::nullopt;
}

// The "answer" object's fields into `answer`; false, with the message in `error`, when a name is
// no field or a value is no text.
bool ReadJsonAnswer(const Json& object, int line, Answer& answer, lang::Message& error) {
  for (const auto& [name, value] : object.items()) {
    const std::optional<Field> field = FieldOf(name);
    if (!field) {
      error = UnknownFieldMessage("check.file.unknown_field", {std::to_string(line)}, name);
      return false;
    }
    const auto add = [&](const Json& item) {
      const std::optional<std::string> text = TextOf(item);
      if (!text) return false;
      if (!Blank(*text)) answer.fields.push_back({*field, OneLine(*text)});
      return true;
    };
    bool readable = true;
    if (value.is_array()) {
      for (const Json& item : value) readable = readable && add(item);
    } else if (!value.is_null()) {
      readable = add(value);
    }
    if (!readable) {
      error = AtLine("check.file.bad_value", line, {lang::QuoteInput(name)});
      return false;
    }
  }
  return true;
}

// The rows of a file of JSON lines that are not blank, each with its line number.
class JsonRows {
 public:
  explicit JsonRows(std::string_view text) : text_(text) {}

  // The next row, or false at the end.
  bool Next(std::string_view& row) {
    while (start_ < text_.size()) {
      std::size_t end = text_.find('\n', start_);
      if (end == std::string_view::npos) end = text_.size();
      row = text_.substr(start_, end - start_);
      start_ = end + 1;
      ++line_;
      if (!Blank(row)) return true;
    }
    return false;
  }
  int line() const { return line_; }

 private:
  std::string_view text_;
  std::size_t start_ = 0;
  int line_ = 0;
};

void ReadJsonLines(std::string_view text, bool keyed, AnswerFile& file) {
  std::string_view row;
  for (JsonRows rows(text); rows.Next(row);) {
    const int line = rows.line();
    const Json object = Json::parse(row, nullptr, false);
    if (object.is_discarded() || !object.is_object()) {
      file.errors.push_back(AtLine("check.file.not_json", line));
      continue;
    }
    AnswerRecord record;
    record.line = line;
    if (keyed) {
      const auto variant = object.find("variant"), number = object.find("number");
      const std::optional<int> v = variant == object.end() ? std::nullopt : WholeOfJson(*variant);
      const std::optional<int> n = number == object.end() ? std::nullopt : WholeOfJson(*number);
      if (!v || !n) {
        file.errors.push_back(AtLine("check.file.no_variant", line));
        continue;
      }
      record.variant = *v;
      record.number = *n;
      if (const auto student = object.find("student"); student != object.end())
        record.student = TextOf(*student).value_or("");
    } else {
      const auto task = object.find("task");
      if (task == object.end() || !task->is_string() || Blank(task->get<std::string>())) {
        file.errors.push_back(AtLine("check.file.no_task", line));
        continue;
      }
      record.task = task->get<std::string>();
    }
    const auto answer = object.find("answer");
    if (answer == object.end() || !answer->is_object()) {
      file.errors.push_back(AtLine("check.file.no_answer", line));
      continue;
    }
    lang::Message error;
    if (!ReadJsonAnswer(*answer, line, record.answer, error)) {
      file.errors.push_back(std::move(error));
      continue;
    }
    file.records.push_back(std::move(record));
  }
}

// The separator of a CSV file: ',' unless its header row has none outside quotes but has a ';'.
char SeparatorOf(std::string_view text) {
  bool quoted = false, semicolon = false;
  for (const char c : text) {
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == '\n') break;
    if (c == ',') return ',';
    if (c == ';') semicolon = true;
  }
  return semicolon ? ';' : ',';
}

// What each column of the header row holds.
struct Columns {
  int task = -1, student = -1, variant = -1, number = -1;
  std::vector<std::optional<Field>> fields;  // one a column; nothing for the columns above
};

void ReadCsvAnswers(std::string_view text, bool keyed, AnswerFile& file) {
  const CsvTable table = ReadCsv(text, SeparatorOf(text));
  auto row = table.rows.begin();
  if (row == table.rows.end()) {
    file.errors.push_back({"check.file.no_header", {}});
    return;
  }
  Columns columns;
  for (std::size_t i = 0; i < row->cells.size(); ++i) {
    const std::string& name = row->cells[i];
    std::string lower;
    for (const char c : name)
      if (c != ' ' && c != '\t') lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    const int column = static_cast<int>(i);
    int* meta = !keyed && lower == "task"     ? &columns.task
                : keyed && lower == "student" ? &columns.student
                : keyed && lower == "variant" ? &columns.variant
                : keyed && lower == "number"  ? &columns.number
                                              : nullptr;
    columns.fields.emplace_back();
    if (meta != nullptr) {
      *meta = column;
    } else if (std::optional<Field> field = FieldOf(name)) {
      columns.fields.back() = field;
    } else if (!Blank(name)) {
      file.errors.push_back(UnknownFieldMessage("check.file.unknown_column", {}, name));
      return;
    }
  }
  const int needed = keyed ? std::min(columns.variant, columns.number) : columns.task;
  if (needed < 0) {
    file.errors.push_back({keyed ? "check.file.no_key_columns" : "check.file.no_task_column", {}});
    return;
  }
  const auto cell = [](const CsvRow& r, int column) -> std::string_view {
    return column >= 0 && static_cast<std::size_t>(column) < r.cells.size()
               ? std::string_view(r.cells[static_cast<std::size_t>(column)])
               : std::string_view();
  };
  for (++row; row != table.rows.end(); ++row) {
    if (std::all_of(row->cells.begin(), row->cells.end(),
                    [](const std::string& c) { return Blank(c); }))
      continue;
    // Cells past the header's columns are a shifted row: reading them would grade the wrong fields.
    if (row->cells.size() > columns.fields.size()) {
      file.errors.push_back(AtLine("check.file.too_many_cells", row->line));
      continue;
    }
    AnswerRecord record;
    record.line = row->line;
    if (keyed) {
      const std::optional<int> v = WholeOf(cell(*row, columns.variant));
      const std::optional<int> n = WholeOf(cell(*row, columns.number));
      if (!v || !n) {
        file.errors.push_back(AtLine("check.file.no_variant", row->line));
        continue;
      }
      record.variant = *v;
      record.number = *n;
      record.student = std::string(cell(*row, columns.student));
    } else {
      record.task = std::string(cell(*row, columns.task));
      if (Blank(record.task)) {
        file.errors.push_back(AtLine("check.file.no_task", row->line));
        continue;
      }
    }
    for (std::size_t i = 0; i < row->cells.size(); ++i)
      if (columns.fields[i] && !Blank(row->cells[i]))
        record.answer.fields.push_back({*columns.fields[i], OneLine(row->cells[i])});
    file.records.push_back(std::move(record));
  }
  if (table.unclosed_line > 0)
    file.errors.push_back(AtLine("check.file.unclosed_quote", table.unclosed_line));
}

}  // namespace

AnswerFormat AnswerFormatOf(std::string_view file_name) {
  if (file_name.size() < 4) return AnswerFormat::JsonLines;
  std::string end(file_name.substr(file_name.size() - 4));
  std::transform(end.begin(), end.end(), end.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
  return end == ".csv" ? AnswerFormat::Csv : AnswerFormat::JsonLines;
}

CsvTable ReadCsv(std::string_view text, char separator) {
  CsvTable table;
  int line = 1;
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n) {
    CsvRow row;
    row.line = line;
    for (;;) {
      std::string cell;
      std::size_t quoted = 0;  // the characters of the cell inside its quotes
      if (i < n && text[i] == '"') {
        // A quoted cell, up to the quote that is not doubled; what follows that quote up to the
        // separator is kept as written.
        for (++i;; ++i) {
          if (i >= n) {
            table.unclosed_line = row.line;
            row.cells.push_back(std::move(cell));
            table.rows.push_back(std::move(row));
            return table;
          }
          if (text[i] == '"') {
            if (i + 1 < n && text[i + 1] == '"') {
              cell += '"';
              ++i;
              continue;
            }
            ++i;
            break;
          }
          if (text[i] == '\n') ++line;
          cell += text[i];
        }
        quoted = cell.size();
      }
      while (i < n && text[i] != separator && text[i] != '\n') cell += text[i++];
      if (cell.size() > quoted && cell.back() == '\r') cell.pop_back();  // CRLF
      row.cells.push_back(std::move(cell));
      if (i < n && text[i] == separator) {
        ++i;
        continue;
      }
      if (i < n) {  // the line break that ends the row
        ++i;
        ++line;
      }
      break;
    }
    table.rows.push_back(std::move(row));
  }
  return table;
}

AnswerFile ReadAnswerFile(std::string_view text, AnswerFormat format, bool keyed) {
  AnswerFile file;
  text = WithoutByteOrderMark(text);
  if (format == AnswerFormat::Csv)
    ReadCsvAnswers(text, keyed, file);
  else
    ReadJsonLines(text, keyed, file);
  return file;
}

const KeyTask* SetKey::Find(int variant, int number) const {
  const auto found = index.find({variant, number});
  return found == index.end() ? nullptr : &tasks[found->second];
}

SetKey ReadSetKey(std::string_view text) {
  SetKey key;
  text = WithoutByteOrderMark(text);
  std::string_view row;
  for (JsonRows rows(text); rows.Next(row);) {
    const int line = rows.line();
    const Json object = Json::parse(row, nullptr, false);
    const auto member = [&](const char* name) {
      return object.is_object() && object.contains(name) ? &object[name] : nullptr;
    };
    const Json* variant = member("variant");
    const Json* number = member("number");
    const Json* equation = member("equation");
    KeyTask task;
    task.line = line;
    if (variant == nullptr || number == nullptr || equation == nullptr ||
        !variant->is_number_integer() || !number->is_number_integer() || !equation->is_string() ||
        !WholeOfJson(*variant) || !WholeOfJson(*number)) {
      key.errors.push_back(AtLine("check.key.not_a_task", line));
      return key;
    }
    task.variant = *WholeOfJson(*variant);
    task.number = *WholeOfJson(*number);
    task.equation = equation->get<std::string>();
    if (const KeyTask* before = key.Find(task.variant, task.number)) {
      key.errors.push_back(AtLine("check.key.repeated", line,
                                  {std::to_string(task.variant), std::to_string(task.number),
                                   std::to_string(before->line)}));
      return key;
    }
    key.index.emplace(std::pair(task.variant, task.number), key.tasks.size());
    key.tasks.push_back(std::move(task));
  }
  if (key.tasks.empty()) key.errors.push_back({"check.key.empty", {}});
  return key;
}

}  // namespace conic::check

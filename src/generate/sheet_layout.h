// The pages of a printed set in text, Markdown or LaTeX, the same for curves and surfaces: the
// LaTeX preamble, the headings, the numbered tasks with their answers, the variants and the key.
// A subclass says what differs: the words of the title, and how a task and its answer read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "generate/kind.h"
#include "generate/sheet.h"

namespace conic::generate {

struct SheetHead {
  std::string_view title_id;        // the lang id of the title, before ". Variant n"
  std::string_view instruction_id;  // the lang id of the line under a task sheet's heading
  Level level = Level::kMedium;
  std::string code;  // the set's code
  std::uint64_t seed = 0;
};

class SheetLayout {
 public:
  virtual ~SheetLayout() = default;

 protected:
  SheetLayout(const SheetOptions& options, SheetHead head) : o_(options), head_(std::move(head)) {}

  // Every page for o_.format, which must not be JSON.
  std::string RenderPages();

  std::string T(std::string_view id, std::initializer_list<std::string_view> args = {}) const;

  const SheetOptions& o_;

 private:
  virtual size_t VariantCount() const = 0;
  virtual size_t TaskCount(size_t variant) const = 0;
  virtual int Number(size_t variant, size_t task) const = 0;
  // The task's equation as o_.format shows it (in $…$ outside text).
  virtual std::string Equation(size_t variant, size_t task) const = 0;
  virtual std::vector<std::string> AnswerOf(size_t variant, size_t task) const = 0;

  std::string LevelLine(bool with_seed) const;
  void Preamble();
  void Heading(const std::string& title, bool instruction);
  void Item(size_t variant, size_t task, bool answer);
  void List(size_t variant, bool answers);
  std::string VariantTitle(size_t v) const;
  void Sheet(size_t v);
  void Key();

  SheetHead head_;
  std::string out_;
};

}  // namespace conic::generate

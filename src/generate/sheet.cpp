#include "generate/sheet.h"

#include <vector>

#include "generate/answer.h"
#include "generate/equation_text.h"
#include "generate/json_line.h"
#include "generate/sheet_layout.h"

namespace conic::generate {

namespace {

struct Entry {
  const Task* task;
  solve::Solution solution;
};

class Writer : public SheetLayout {
 public:
  Writer(const ProblemSet& set, const SheetOptions& options)
      : SheetLayout(options, {"generate.title", "generate.instruction", set.request.level,
                              SetCode(set.request), set.request.seed}),
        set_(set) {
    for (const auto& variant : set.variants) {
      std::vector<Entry>& entries = variants_.emplace_back();
      for (const Task& task : variant) entries.push_back({&task, solve::Solve(task.equation)});
    }
  }

  std::string Render() {
    if (o_.format != Format::kJson) return RenderPages();
    std::string out;
    int line = 0;
    for (const auto& variant : variants_)
      for (const Entry& e : variant) out += JsonLine(set_, *e.task, e.solution, ++line) + "\n";
    return out;
  }

 private:
  size_t VariantCount() const override { return variants_.size(); }
  size_t TaskCount(size_t v) const override { return variants_[v].size(); }
  int Number(size_t v, size_t i) const override { return variants_[v][i].task->number; }

  std::string Equation(size_t v, size_t i) const override {
    const Task& task = *variants_[v][i].task;
    if (o_.format == Format::kText) return EquationText(task.equation, Notation::kText);
    return "$" + EquationText(task.equation, Notation::kLatex) + "$";
  }

  std::vector<std::string> AnswerOf(size_t v, size_t i) const override {
    const AnswerStyle style = o_.format == Format::kText    ? AnswerStyle::kText
                              : o_.format == Format::kLatex ? AnswerStyle::kLatex
                                                            : AnswerStyle::kMarkdown;
    return AnswerLines(variants_[v][i].solution, style, o_.language);
  }

  const ProblemSet& set_;
  std::vector<std::vector<Entry>> variants_;
};

}  // namespace

std::string RenderSheet(const ProblemSet& set, const SheetOptions& options) {
  return Writer(set, options).Render();
}

}  // namespace conic::generate

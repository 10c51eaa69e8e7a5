#include "generate/json_line.h"

#include "generate/equation_text.h"
#include "solve/json_writer.h"
#include "solve/print.h"

namespace conic::generate {

std::string JsonLine(const ProblemSet& set, const Task& task, const solve::Solution& solution,
                     int line) {
  const std::string equation = EquationText(task.equation, Notation::kText);
  std::string out = "{\"seed\": " + std::to_string(set.request.seed) + ", \"code\": ";
  solve::AppendJsonString(out, SetCode(set.request));
  out += ", \"level\": ";
  solve::AppendJsonString(out, LevelName(set.request.level));
  out += ", \"variant\": " + std::to_string(task.variant) +
         ", \"number\": " + std::to_string(task.number) + ", \"kind\": ";
  solve::AppendJsonString(out, KindName(task.kind));
  out += ", \"equation\": ";
  solve::AppendJsonString(out, equation);
  out += ", \"coefficients\": [";
  const solve::Coefficients& k = solution.coefficients;
  bool first = true;
  for (const Rational* r : {&k.A, &k.B, &k.C, &k.D, &k.E, &k.F}) {
    if (!first) out += ", ";
    first = false;
    out += "{\"exact\": ";
    solve::AppendJsonString(out, r->Print(exact::Syntax::Json));
    out += ", \"value\": ";
    solve::AppendJsonNumber(out, r->ToDouble());
    out += '}';
  }
  // The solution object is one line of `conic solve`'s JSON Lines: its newline goes.
  std::string object =
      solve::PrintSolution(solution, solve::Format::kJson, lang::Language(), {line, equation});
  if (!object.empty() && object.back() == '\n') object.pop_back();
  out += "], \"solution\": " + object + "}";
  return out;
}

}  // namespace conic::generate

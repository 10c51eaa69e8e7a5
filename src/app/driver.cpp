#include "app/driver.h"

#include <exception>
#include <string>
#include <utility>

#include "core/equation_text.h"
#include "core/failure.h"
#include "input/read_coefficients.h"
#include "plot/draw_graph.h"
#include "reduction/classify.h"
#include "reduction/principal_axes.h"
#include "report/print_reduction.h"

namespace conic {
namespace {

// Runs one stage with the console location set to its name. Low-level failures (the real type,
// a console write or read) carry no location; they get the one the stage last set, which for
// the dialogue names the coefficient being asked for.
template <typename Stage>
void RunStage(Console& console, const char* name, Stage&& stage) {
  console.SetLocation(name);
  try {
    std::forward<Stage>(stage)();
  } catch (const RuntimeError& error) {
    if (!error.location().empty()) throw;
    throw RuntimeError(error.code(), console.Location());
  }
}

}  // namespace

void RunTextSide(CurveState& state, Console& console) {
  RunStage(console, "ReadCoefficients", [&] { ReadCoefficients(state, console); });
  RunStage(console, "ComputeEigenvalues", [&] { ComputeEigenvalues(state); });
  RunStage(console, "RotateLinearTerms", [&] { RotateLinearTerms(state); });
  // A plain equality on the stored value: ComputeEigenvalues makes this root exactly zero.
  if (state.Lambda1 == 0.0L) RunStage(console, "SwapAxes", [&] { SwapAxes(state); });
  RunStage(console, "Classify", [&] { Classify(state); });
  RunStage(console, "PrintReduction", [&] { PrintReduction(state, console); });
  RunStage(console, "key prompt", [&] {
    WriteLn(console);
    WriteLn(console, "Нажмите клавишу для построения графика.");
    console.WaitKey();
  });
}

void RunProgram(Console& console, Graphics& graphics) {
  CurveState state;
  RunTextSide(state, console);
  const int16_t* typed = state.Entered;
  // The typed B, D and E are halves of the coefficients of xy, x and y.
  graphics.SetTitle("conic: " + EquationText({typed[0], 2 * typed[1], typed[2], 2 * typed[3],
                                              2 * typed[4], typed[5]},
                                             Notation::kText));
  RunStage(console, "DrawGraph", [&] { DrawGraph(state, graphics); });
}

int RunGuarded(const std::function<void()>& run,
               const std::function<void(const std::string& line)>& show_line) {
  try {
    run();
  } catch (const Failure& failure) {
    show_line(failure.what());
    return failure.status();
  } catch (const std::exception& e) {
    show_line(std::string("conic: ") + e.what());
    return kUnexpectedException;
  }
  return kSuccess;
}

}  // namespace conic

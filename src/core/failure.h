// The failures that end the program: each carries its exit status and the one line the user is
// shown on standard error. Thrown anywhere below the entry points, caught once by RunGuarded.
#pragma once

#include <stdexcept>
#include <string>

namespace conic {

// Every exit status of the program, native and web alike. A test or a script that checks a
// status names it from here.
inline constexpr int kSuccess = 0;          // the graph was shown and closed (or --help, --version)
inline constexpr int kGraphicsNotOpen = 1;  // no screen could be opened: "BGI Error: ..."
inline constexpr int kInputRejected = 1;    // conic solve: a line of input was no equation
inline constexpr int kUsage = 2;            // an unknown or incomplete command-line option
inline constexpr int kTooFewTasks = 2;      // conic generate: a kind ran out of different tasks
inline constexpr int kPngWriteFailed = 3;   // the --png file could not be written
inline constexpr int kFigureBadEquation = 1;  // conic figure: the input is no second-order equation
inline constexpr int kFigureOutOfRange = 1;   // conic figure: the curve cannot be drawn where it is
inline constexpr int kFigureWriteFailed = 3;  // the conic figure -o file could not be written
inline constexpr int kFigureRenderFailed = 4;    // librsvg could not render the figure's SVG
inline constexpr int kCheckNotRight = 1;    // conic check: an answer is not fully right
inline constexpr int kCheckUnreadable = 2;  // conic check: a task, key or answer record unusable
inline constexpr int kUnexpectedException = 70;  // a C++ exception that is no Failure (EX_SOFTWARE)
// The run-time errors, shown as "Runtime error N at LOCATION.":
inline constexpr int kReadFailed = 100;    // standard input or an input FILE could not be read
inline constexpr int kWriteFailed = 101;   // standard output could not be written
inline constexpr int kNotAnInteger = 106;  // the answer was not an integer
inline constexpr int kRealOverflow = 205;  // a real beyond about 1.7e38 (or a division by zero)
inline constexpr int kRealInvalid = 207;   // a real that is not a number (root of a negative)

class Failure : public std::runtime_error {
 public:
  Failure(int status, const std::string& line) : std::runtime_error(line), status_(status) {}
  int status() const { return status_; }

 private:
  int status_;
};

// "Runtime error N at LOCATION." The location may be left empty by low-level code (the real type,
// a console write); the driver then fills in the stage that was running.
class RuntimeError : public Failure {
 public:
  RuntimeError(int code, std::string location = {})
      : Failure(code, Text(code, location)), code_(code), location_(std::move(location)) {}
  int code() const { return code_; }
  const std::string& location() const { return location_; }

  static std::string Text(int code, const std::string& location) {
    return "Runtime error " + std::to_string(code) + " at " + location + ".";
  }

 private:
  int code_;
  std::string location_;
};

// The first drawing operation on a graphics screen that could not be opened.
class GraphicsError : public Failure {
 public:
  GraphicsError()
      : Failure(kGraphicsNotOpen, "BGI Error: Graphics not initialized (use InitGraph)") {}
};

}  // namespace conic

#include "platform/native/displays.h"

#include <optional>
#include <utility>

#include "platform/native/png_file.h"
#include "platform/native/sdl_window.h"

namespace conic {
namespace {

// The off-screen display of --png: the shown screen is written to its file when it closes, a
// black one if none was shown. The screen is encoded as it is shown rather than copied: the copy
// was 300 KB of fresh memory, some seventy pages touched, for a file of a few KB.
class PngDisplay : public Display {
 public:
  explicit PngDisplay(std::string path) : path_(std::move(path)) {}

  bool Open() override {
    shown_.reset();
    return true;
  }
  void Show(const Screen& screen) override { shown_.emplace(screen); }
  void WaitKey() override {}  // there is nobody to press a key
  void Close() override {
    if (!shown_) shown_.emplace(Screen());
    shown_->Write(path_);
  }

 private:
  std::string path_;
  std::optional<EncodedPng> shown_;
};

// The terminal polled by the window's key wait, held in key mode for the whole wait.
class TerminalKeyPoll : public KeyPoll {
 public:
  explicit TerminalKeyPoll(TerminalConsole& terminal) : terminal_(terminal) {}

  bool BeginPolling() override {
    if (!terminal_.IsTerminal()) return false;
    key_mode_.emplace(terminal_);
    return true;
  }
  void EndPolling() override { key_mode_.reset(); }
  bool Poll(int timeout_ms) override { return terminal_.WaitKeyFor(timeout_ms); }
  int Descriptor() const override { return terminal_.InputDescriptor(); }

 private:
  TerminalConsole& terminal_;
  std::optional<TerminalConsole::KeyModeScope> key_mode_;
};

// The window with the terminal poll it owns.
class WindowDisplay : public Display {
 public:
  explicit WindowDisplay(TerminalConsole& terminal) : terminal_(terminal), window_(&terminal_) {}

  void SetTitle(std::string_view title) override { window_.SetTitle(title); }
  bool Open() override { return window_.Open(); }
  void Show(const Screen& screen) override { window_.Show(screen); }
  void WaitKey() override { window_.WaitKey(); }
  void Close() override { window_.Close(); }

 private:
  TerminalKeyPoll terminal_;
  SdlWindowDisplay window_;
};

}  // namespace

std::unique_ptr<Display> MakeWindowDisplay(TerminalConsole& terminal) {
  return std::make_unique<WindowDisplay>(terminal);
}

std::unique_ptr<Display> MakePngDisplay(std::string path) {
  return std::make_unique<PngDisplay>(std::move(path));
}

}  // namespace conic

#include "platform/web/web_console.h"

#include <emscripten/emscripten.h>

#include "core/failure.h"

namespace conic {
namespace {

// Module.conicPage is the page's side of the console and of the graphics screen (conic-page.js).
// The bodies are JavaScript; clang-format would take them for C++.
// clang-format off
EM_JS(void, ConicJsWrite, (const char* text, size_t length), {
  Module.conicPage.write(HEAPU8.slice(text, text + length));
});

EM_JS(void, ConicJsClear, (), { Module.conicPage.clear(); });

// Copies the next typed line (UTF-8, with its "\n") into buffer, at most capacity bytes; the page
// keeps the rest of a longer line for the next call. Returns the byte count, or -1 at end of input.
EM_ASYNC_JS(int, ConicJsReadLine, (char* buffer, int capacity), {
  const bytes = await Module.conicPage.readLine(capacity);
  if (bytes === null) return -1;
  HEAPU8.set(bytes, buffer);
  return bytes.length;
});

// One key without echo; -1 when the input has ended.
EM_ASYNC_JS(int, ConicJsWaitKey, (), { return await Module.conicPage.waitKey(); });
// clang-format on

constexpr int kLineChunk = 4096;

}  // namespace

void WebConsole::ClearScreen() { ConicJsClear(); }

void WebConsole::Write(std::string_view text) { ConicJsWrite(text.data(), text.size()); }

// The terminal wants both characters; the native console leaves the carriage return to the tty.
void WebConsole::EndLine() { Write("\r\n"); }

int WebConsole::Next() {
  if (position_ == pending_.size() && !FetchLine()) return -1;
  return static_cast<unsigned char>(pending_[position_++]);
}

bool WebConsole::FetchLine() {
  pending_.resize(kLineChunk);
  const int length = ConicJsReadLine(pending_.data(), kLineChunk);
  pending_.resize(length > 0 ? static_cast<size_t>(length) : 0);
  position_ = 0;
  return length > 0;
}

ByteSource& WebConsole::Answer() { return *this; }

void WebConsole::WaitKey() {
  if (position_ < pending_.size()) {
    ++position_;
    return;
  }
  ConicJsWaitKey();  // end of input counts as the key, as on the native console
}

}  // namespace conic

#include "platform/null/scripted_console.h"

#include "core/failure.h"

namespace conic {

int ScriptedConsole::Next() {
  if (position_ >= input_.size()) return -1;
  return static_cast<unsigned char>(input_[position_++]);
}

void ScriptedConsole::CountWrite() {
  if (++writes_ == fail_write_) throw RuntimeError(kWriteFailed);
}

void ScriptedConsole::CountRead() {
  if (++reads_ == fail_read_) throw RuntimeError(kReadFailed);
}

void ScriptedConsole::ClearScreen() {
  CountWrite();
  output_ += '\f';
}

void ScriptedConsole::Write(std::string_view text) {
  CountWrite();
  output_ += text;
}

void ScriptedConsole::EndLine() {
  CountWrite();
  output_ += '\n';
}

ByteSource& ScriptedConsole::Answer() {
  CountRead();
  return *this;
}

void ScriptedConsole::WaitKey() {
  CountRead();
  ++key_waits_;
  if (position_ < input_.size()) ++position_;  // end of input counts as the key
}

}  // namespace conic

#include "platform/native/line_editor.h"

#include <locale.h>
#include <stdio.h>
#include <termios.h>

#include <cwchar>
#include <optional>

#include "platform/native/edit_library.h"
#include "platform/native/terminal_mode.h"

namespace conic {
namespace {

constexpr int kHistorySize = 100;

// The loaded library; only called once Open has found it.
const EditLibrary& Edit() { return *LoadEditLibrary(); }

std::wstring Widen(std::string_view utf8) {
  CharsetConverter utf8_decoder("");
  std::wstring out;
  wchar_t c;
  for (char byte : utf8) {
    if (utf8_decoder.DecodeKey(static_cast<unsigned char>(byte), c)) out.push_back(c);
  }
  return out;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

// The length of the complete UTF-8 sequences at the start of `bytes`: a write may end inside
// one, whose rest comes with the next write.
size_t CompletePrefix(std::string_view bytes) {
  size_t end = bytes.size();
  for (size_t back = 1; back <= 3 && back <= bytes.size(); ++back) {
    const unsigned char c = static_cast<unsigned char>(bytes[bytes.size() - back]);
    if ((c & 0xC0) == 0x80) continue;  // a continuation byte: look further back
    const size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    if (length > back) end = bytes.size() - back;
    break;
  }
  return end;
}

}  // namespace

struct LineEditor::State {
  TerminalInput* input = nullptr;
  int output_fd = -1;
  CharsetConverter* charset = nullptr;
  Writer write;
  locale_t utf8 = nullptr;
  FILE* out = nullptr;
  EditLine* el = nullptr;
  HistoryW* history = nullptr;
  std::wstring prompt;
  std::string unwritten;  // the start of a UTF-8 sequence cut by a write
  bool write_failed = false;
  std::optional<TerminalModeHold> hold;  // from the first line read until Release
  termios quiet{};                       // the user's mode without echo

  // The user's mode back, the signals to their previous actions.
  void Release() { hold.reset(); }

  ~State() {
    Release();
    if (el) {
      // el_end puts back the mode libedit found at the start, flushing typed-ahead input; the
      // terminal keeps the one it has now.
      termios now;
      const bool have_now = tcgetattr(input->fd(), &now) == 0;
      Edit().el_end(el);
      if (have_now) tcsetattr(input->fd(), TCSANOW, &now);
    }
    if (history) Edit().history_wend(history);
    if (out) fclose(out);
    if (utf8) freelocale(utf8);
  }

  static State& Of(EditLine* el) {
    void* data = nullptr;
    Edit().el_wget(el, EL_CLIENTDATA, &data);
    return *static_cast<State*>(data);
  }

  // libedit's output stream: UTF-8 in, the terminal's set out.
  static ssize_t Write(void* cookie, const char* data, size_t size) {
    State& s = *static_cast<State*>(cookie);
    s.unwritten.append(data, size);
    const size_t complete = CompletePrefix(s.unwritten);
    const std::string_view text(s.unwritten.data(), complete);
    if (!s.write(s.charset->FromUtf8(text))) s.write_failed = true;
    s.unwritten.erase(0, complete);
    return static_cast<ssize_t>(size);  // a failure is reported once the line is read
  }

  static wchar_t* Prompt(EditLine* el) { return Of(el).prompt.data(); }

  // libedit's key source: the console's buffer, decoded from the terminal's set.
  static int GetKey(EditLine* el, wchar_t* key) {
    State& s = Of(el);
    for (;;) {
      const int byte = s.input->NextUnlessInterrupted();
      if (byte == TerminalInput::kInterrupted) {
        // Continued after Ctrl-Z: the shell has written over the line, so draw it again.
        if (TerminalModeHold::TakeContinued()) Edit().el_wset(el, EL_REFRESH);
        continue;
      }
      if (byte < 0) return 0;  // end of input
      if (s.charset->DecodeKey(static_cast<unsigned char>(byte), *key)) return 1;
    }
  }

  // Ctrl-D: the end of input on an empty line (quietly: libedit's own echoes "^D"), the
  // character under the cursor otherwise.
  static unsigned char EndOrDelete(EditLine* el, int) {
    const LineInfoW* line = Edit().el_wline(el);
    if (line->buffer == line->lastchar) return CC_EOF;
    if (line->cursor == line->lastchar) return CC_NORM;
    Edit().el_cursor(el, 1);
    Edit().el_wdeletestr(el, 1);
    return CC_REFRESH;
  }
};

LineEditor::LineEditor(std::unique_ptr<State> state) : state_(std::move(state)) {}
LineEditor::~LineEditor() = default;

std::unique_ptr<LineEditor> LineEditor::Open(TerminalInput& input, int output_fd,
                                             CharsetConverter& charset, Writer write) {
  // Without the library the answers are read in the terminal's own mode, as without a locale.
  if (LoadEditLibrary() == nullptr) return nullptr;
  auto s = std::make_unique<State>();
  s->input = &input;
  s->output_fd = output_fd;
  s->charset = &charset;
  s->write = std::move(write);
  s->utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
  if (!s->utf8) return nullptr;
  const cookie_io_functions_t functions = {nullptr, &State::Write, nullptr, nullptr};
  s->out = fopencookie(s.get(), "w", functions);
  if (!s->out) return nullptr;

  // Setting libedit's modes may set them on the terminal at once: the user's is kept as it was.
  termios user_mode;
  const bool have_user_mode = tcgetattr(input.fd(), &user_mode) == 0;
  const locale_t previous = uselocale(s->utf8);
  // libedit reads the terminal's mode and size on the descriptors, and writes to the stream.
  s->el = Edit().el_init_fd("conic", stdin, s->out, stderr, input.fd(), output_fd, STDERR_FILENO);
  if (s->el) {
    Edit().el_wset(s->el, EL_CLIENTDATA, s.get());
    Edit().el_wset(s->el, EL_EDITOR, L"emacs");
    Edit().el_wset(s->el, EL_SIGNAL, 0);  // the console's own handlers put the terminal back
    // libedit's mode between lines: the user's, but without echo.
    Edit().el_wset(s->el, EL_SETTY, L"-x", L"-echo", L"-echonl", nullptr);
    Edit().el_wset(s->el, EL_PROMPT, &State::Prompt);
    Edit().el_wset(s->el, EL_GETCFN, &State::GetKey);
    Edit().el_wset(s->el, EL_ADDFN, L"conic-end-or-delete", L"End of input or delete",
                   &State::EndOrDelete);
    Edit().el_wset(s->el, EL_BIND, L"^D", L"conic-end-or-delete", nullptr);
    // The keys of the common terminals, whatever TERM says.
    static const wchar_t* const kKeys[][2] = {
        {L"\033[D", L"ed-prev-char"},        {L"\033OD", L"ed-prev-char"},
        {L"\033[C", L"ed-next-char"},        {L"\033OC", L"ed-next-char"},
        {L"\033[A", L"ed-prev-history"},     {L"\033OA", L"ed-prev-history"},
        {L"\033[B", L"ed-next-history"},     {L"\033OB", L"ed-next-history"},
        {L"\033[H", L"ed-move-to-beg"},      {L"\033OH", L"ed-move-to-beg"},
        {L"\033[1~", L"ed-move-to-beg"},     {L"\033[7~", L"ed-move-to-beg"},
        {L"\033[F", L"ed-move-to-end"},      {L"\033OF", L"ed-move-to-end"},
        {L"\033[4~", L"ed-move-to-end"},     {L"\033[8~", L"ed-move-to-end"},
        {L"\033[3~", L"ed-delete-next-char"}};
    for (const auto& key : kKeys) Edit().el_wset(s->el, EL_BIND, key[0], key[1], nullptr);
    s->history = Edit().history_winit();
    if (s->history) {
      HistEventW event;
      Edit().history_w(s->history, &event, H_SETSIZE, kHistorySize);
      Edit().el_wset(s->el, EL_HIST, Edit().history_w, s->history);
    }
  }
  uselocale(previous);
  if (have_user_mode) tcsetattr(input.fd(), TCSANOW, &user_mode);
  if (!s->el) return nullptr;
  return std::unique_ptr<LineEditor>(new LineEditor(std::move(s)));
}

std::optional<std::string> LineEditor::ReadLine(std::string_view prompt) {
  State& s = *state_;
  s.prompt = Widen(prompt);
  if (!s.hold) {
    s.hold.emplace(s.input->fd());
    s.quiet = s.hold->saved();
    s.quiet.c_lflag &= ~(ECHO | ECHONL);
  }
  // A stop before this line needs no redraw: the line is drawn afresh.
  TerminalModeHold::TakeContinued();
  const locale_t previous = uselocale(s.utf8);
  // Raw before the prompt is drawn: libedit itself would switch only once the prompt is out,
  // and a key typed on seeing it would meet the terminal's own line discipline (a Ctrl-D there
  // turns into a NUL byte once the mode is raw).
  Edit().el_wset(s.el, EL_PREP_TERM, 1);
  int count = 0;
  const wchar_t* line = Edit().el_wgets(s.el, &count);
  fflush(s.out);
  uselocale(previous);
  // Between lines the terminal stays without echo (libedit's own cooked mode is told so, see
  // Open): a key typed before the next prompt is drawn must not be echoed by the terminal and
  // then again by the editor.
  s.hold->Apply(s.quiet);
  if (!line || count <= 0) return std::nullopt;
  std::string text;
  for (int i = 0; i < count; ++i) AppendUtf8(text, static_cast<char32_t>(line[i]));
  if (s.history && text.find_first_not_of(" \t\r\n") != std::string::npos) {
    std::wstring entry(line, static_cast<size_t>(count));
    while (!entry.empty() && entry.back() == L'\n') entry.pop_back();
    HistEventW event;
    Edit().history_w(s.history, &event, H_ENTER, entry.c_str());
  }
  return text;
}

void LineEditor::Release() { state_->Release(); }

bool LineEditor::TakeWriteFailure() {
  const bool failed = state_->write_failed;
  state_->write_failed = false;
  return failed;
}

}  // namespace conic

// The terminal console on real descriptors: pipes, /dev/full and a pseudo-terminal pair.
#include "platform/native/terminal_console.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <string>
#include <thread>

#include "core/failure.h"
#include "input/integer_input.h"

namespace conic {
namespace {

// Both ends of a pipe, closed on destruction.
struct Pipe {
  Pipe() { EXPECT_EQ(pipe(fds), 0); }
  ~Pipe() {
    CloseRead();
    CloseWrite();
  }
  void CloseRead() {
    if (fds[0] >= 0) close(fds[0]);
    fds[0] = -1;
  }
  void CloseWrite() {
    if (fds[1] >= 0) close(fds[1]);
    fds[1] = -1;
  }
  void Put(std::string_view bytes) {
    ASSERT_EQ(write(fds[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  int read_end() const { return fds[0]; }
  int write_end() const { return fds[1]; }
  int fds[2] = {-1, -1};
};

// Whatever is readable on fd within timeout_ms, and then until it stays quiet for 50 ms.
std::string Drain(int fd, int timeout_ms = 200) {
  std::string out;
  for (;;) {
    pollfd entry = {fd, POLLIN, 0};
    if (poll(&entry, 1, out.empty() ? timeout_ms : 50) <= 0) return out;
    char chunk[256];
    const ssize_t n = read(fd, chunk, sizeof chunk);
    if (n <= 0) return out;
    out.append(chunk, static_cast<size_t>(n));
  }
}

std::string WrittenAs(std::string charset, std::string_view text) {
  Pipe out;
  {
    TerminalConsole console(STDIN_FILENO, out.write_end(), std::move(charset));
    console.Write(text);
  }
  out.CloseWrite();
  return Drain(out.read_end());
}

TEST(ConsoleCharsetTest, ConvertsOnlyForCyrillicSingleByteSets) {
  EXPECT_EQ(ConsoleCharset("CP866"), "CP866");
  EXPECT_EQ(ConsoleCharset("IBM866"), "CP866");
  EXPECT_EQ(ConsoleCharset("KOI8-R"), "KOI8-R");
  EXPECT_EQ(ConsoleCharset("koi8r"), "KOI8-R");
  EXPECT_EQ(ConsoleCharset("CP1251"), "CP1251");
  EXPECT_EQ(ConsoleCharset("WINDOWS-1251"), "CP1251");
  EXPECT_EQ(ConsoleCharset("ISO-8859-5"), "ISO-8859-5");
  EXPECT_EQ(ConsoleCharset("iso88595"), "ISO-8859-5");
  EXPECT_EQ(ConsoleCharset("UTF-8"), "");
  EXPECT_EQ(ConsoleCharset("utf8"), "");
  EXPECT_EQ(ConsoleCharset("ANSI_X3.4-1968"), "");  // the C locale
  EXPECT_EQ(ConsoleCharset("ISO-8859-1"), "");
  EXPECT_EQ(ConsoleCharset(""), "");
}

// The set comes from the variable setlocale would read (LC_ALL, then LC_CTYPE, then LANG; empty
// ones do not count), whether the locale is installed or not: a UTF-8 name further down never
// hides a single-byte set named above it.
TEST(ConsoleCharsetTest, TakesTheSetFromTheFirstLocaleVariableSet) {
  struct Case {
    const char* all;
    const char* ctype;
    const char* lang;
    const char* charset;
  };
  const Case cases[] = {
      {"ru_RU.KOI8-R", nullptr, "C.UTF-8", "KOI8-R"},
      {"", "ru_RU.CP866", "ru_RU.UTF-8", "CP866"},
      {"C.UTF-8", "ru_RU.CP866", nullptr, ""},
      {nullptr, nullptr, "ru_RU.utf8", ""},
      {nullptr, "", "ru_RU.ISO-8859-5", "ISO-8859-5"},
      {nullptr, nullptr, nullptr, ""},
  };
  const char* const names[] = {"LC_ALL", "LC_CTYPE", "LANG"};
  std::string saved[3];
  bool had[3];
  for (int i = 0; i < 3; ++i) {
    const char* value = getenv(names[i]);
    had[i] = value != nullptr;
    if (had[i]) saved[i] = value;
  }
  for (const Case& c : cases) {
    const char* values[] = {c.all, c.ctype, c.lang};
    for (int i = 0; i < 3; ++i) {
      if (values[i] == nullptr) {
        unsetenv(names[i]);
      } else {
        setenv(names[i], values[i], 1);
      }
    }
    EXPECT_EQ(LocaleConsoleCharset(), c.charset)
        << (c.all ? c.all : "-") << " " << (c.ctype ? c.ctype : "-") << " "
        << (c.lang ? c.lang : "-");
  }
  for (int i = 0; i < 3; ++i) {
    if (had[i]) {
      setenv(names[i], saved[i].c_str(), 1);
    } else {
      unsetenv(names[i]);
    }
  }
}

TEST(TerminalConsoleTest, WritesTheCharactersInTheChosenSet) {
  EXPECT_EQ(WrittenAs("", "─ Эллипс x^2"), "─ Эллипс x^2");
  EXPECT_EQ(WrittenAs("UTF-8", "─ё"), "─ё");
  // CP866: the separator is character 196, "Эллипс" is 9D AB AB A8 AF E1.
  EXPECT_EQ(WrittenAs("CP866", "─ Эллипс x^2"), "\xC4 \x9D\xAB\xAB\xA8\xAF\xE1 x^2");
  EXPECT_EQ(WrittenAs("KOI8-R", "─Эё"), "\x80\xFC\xA3");
  EXPECT_EQ(WrittenAs("ISO-8859-5", "Эё"), "\xCD\xF1");
  // CP1251 has no box drawing: the separator falls back to "-", any other missing
  // character to "?".
  EXPECT_EQ(WrittenAs("CP1251", "──Эллипс"), "--\xDD\xEB\xEB\xE8\xEF\xF1");
  EXPECT_EQ(WrittenAs("CP1251", "a\u2603b"), "a?b");
}

TEST(TerminalConsoleTest, ConvertsLongTextWhole) {
  std::string line;
  for (int i = 0; i < 1000; ++i) line += "─";
  EXPECT_EQ(WrittenAs("CP866", line), std::string(1000, '\xC4'));
}

TEST(TerminalConsoleTest, AnUnknownCharsetWritesUtf8) {
  TerminalConsole console(STDIN_FILENO, STDOUT_FILENO, "NO-SUCH-SET");
  EXPECT_EQ(console.charset(), "");
}

TEST(TerminalConsoleTest, NoClearSequenceAndPlainLineEndsOnAPipe) {
  Pipe out;
  {
    TerminalConsole console(STDIN_FILENO, out.write_end());
    console.ClearScreen();
    console.Write("Введите A:");
    console.EndLine();
  }
  out.CloseWrite();
  EXPECT_EQ(Drain(out.read_end()), "Введите A:\n");
}

TEST(TerminalConsoleTest, AFailedWriteIsRunTimeError101) {
  Pipe closed;
  closed.CloseRead();  // the write gets EPIPE; SIGPIPE is ignored by the console
  TerminalConsole to_closed_pipe(STDIN_FILENO, closed.write_end());
  try {
    to_closed_pipe.Write("x");
    FAIL() << "a write into a closed pipe succeeded";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.code(), kWriteFailed);
  }

  const int full = open("/dev/full", O_WRONLY);
  ASSERT_GE(full, 0);
  TerminalConsole to_full_disk(STDIN_FILENO, full);
  EXPECT_THROW(to_full_disk.EndLine(), RuntimeError);
  close(full);
}

TEST(TerminalConsoleTest, NumbersAndKeysShareOneInputBuffer) {
  Pipe in;
  // The whole input arrives in one read, so the key waits must take their bytes from the buffer
  // the numbers were read into.
  in.Put("5 6\nk  +7\n\n$10\n-$1F\n");
  in.CloseWrite();
  TerminalConsole console(in.read_end(), STDOUT_FILENO);
  EXPECT_FALSE(console.IsTerminal());
  EXPECT_EQ(ReadInteger(console), 5);  // the 6 goes with the rest of its line
  console.WaitKey();                   // takes the "k"
  EXPECT_EQ(ReadInteger(console), 7);
  EXPECT_EQ(ReadInteger(console), 16);  // the empty line is skipped
  EXPECT_EQ(ReadInteger(console), -31);
  console.WaitKey();  // end of input counts as the key
  EXPECT_TRUE(console.WaitKeyFor(0));
  try {
    ReadInteger(console);
    FAIL() << "read past the end of input";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.code(), kReadFailed);
  }
}

TEST(TerminalConsoleTest, NotAnIntegerIsRunTimeError106) {
  Pipe in;
  in.Put("abc\n");
  TerminalConsole console(in.read_end(), STDOUT_FILENO);
  try {
    ReadInteger(console);
    FAIL() << "letters were read as a number";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.code(), kNotAnInteger);
  }
}

TEST(TerminalConsoleTest, WaitKeyForOnAPipeTimesOutThenSeesAByteOrTheEnd) {
  Pipe in;
  TerminalConsole console(in.read_end(), STDOUT_FILENO);
  EXPECT_FALSE(console.WaitKeyFor(0));
  EXPECT_FALSE(console.WaitKeyFor(20));
  in.Put("ab");
  EXPECT_TRUE(console.WaitKeyFor(20));  // "a"
  EXPECT_TRUE(console.WaitKeyFor(0));   // "b", from the buffer
  EXPECT_FALSE(console.WaitKeyFor(0));
  in.CloseWrite();
  EXPECT_TRUE(console.WaitKeyFor(-1));
}

// A pseudo-terminal: the console works on the slave, the test types and reads on the master.
class PtyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master_, 0);
    ASSERT_EQ(grantpt(master_), 0);
    ASSERT_EQ(unlockpt(master_), 0);
    slave_ = open(ptsname(master_), O_RDWR | O_NOCTTY);
    ASSERT_GE(slave_, 0);
    ASSERT_EQ(tcgetattr(slave_, &initial_), 0);
  }
  void TearDown() override {
    close(slave_);
    close(master_);
  }
  void Type(std::string_view bytes) {
    ASSERT_EQ(write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  termios Mode() const {
    termios mode{};
    tcgetattr(slave_, &mode);
    return mode;
  }
  // Waits (up to a second) for the slave to leave canonical mode.
  bool WaitForKeyMode() const {
    for (int i = 0; i < 1000; ++i) {
      if (!(Mode().c_lflag & ICANON)) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }
  void ExpectInitialMode() const {
    const termios now = Mode();
    EXPECT_EQ(now.c_lflag, initial_.c_lflag);
    EXPECT_EQ(now.c_cc[VMIN], initial_.c_cc[VMIN]);
    EXPECT_EQ(now.c_cc[VTIME], initial_.c_cc[VTIME]);
  }

  int master_ = -1;
  int slave_ = -1;
  termios initial_{};
};

TEST_F(PtyTest, NumbersAreEchoedByTheTerminalOnly) {
  ASSERT_TRUE(initial_.c_lflag & ICANON);
  ASSERT_TRUE(initial_.c_lflag & ECHO);
  TerminalConsole console(slave_, slave_);
  EXPECT_TRUE(console.IsTerminal());
  console.ClearScreen();
  console.Write("Введите A:");
  EXPECT_EQ(Drain(master_), "\x1b[2J\x1b[HВведите A:");
  Type("\n12 13\n");
  EXPECT_EQ(ReadInteger(console), 12);
  // The terminal's echo of both lines, with its own carriage returns; nothing from the program.
  EXPECT_EQ(Drain(master_), "\r\n12 13\r\n");
  console.EndLine();
  EXPECT_EQ(Drain(master_), "\r\n");
}

TEST_F(PtyTest, TheKeyIsReadWithoutEchoAndTheModeRestored) {
  TerminalConsole console(slave_, slave_);
  std::future<void> wait = std::async(std::launch::async, [&] { console.WaitKey(); });
  if (!WaitForKeyMode()) {
    Type("q");  // lets the wait end, so the test fails instead of hanging
    FAIL() << "the terminal never left canonical mode";
  }
  const termios during = Mode();
  EXPECT_FALSE(during.c_lflag & ECHO);
  EXPECT_TRUE(during.c_lflag & ISIG);  // Ctrl-C still interrupts
  EXPECT_EQ(during.c_cc[VMIN], 1);
  Type("q");  // no line end needed
  ASSERT_EQ(wait.wait_for(std::chrono::seconds(2)), std::future_status::ready);
  EXPECT_EQ(Drain(master_, 50), "");
  ExpectInitialMode();
}

TEST_F(PtyTest, AKeyOfSeveralBytesIsOneKey) {
  TerminalConsole console(slave_, slave_);
  std::future<void> wait = std::async(std::launch::async, [&] { console.WaitKey(); });
  const bool key_mode = WaitForKeyMode();
  Type("\x1b[A");  // an arrow key
  ASSERT_TRUE(key_mode);
  ASSERT_EQ(wait.wait_for(std::chrono::seconds(2)), std::future_status::ready);
  EXPECT_FALSE(console.WaitKeyFor(50));  // nothing left over for the next wait
  ExpectInitialMode();
}

TEST_F(PtyTest, WaitKeyForRestoresTheModeOnTimeoutAndHoldsItInAScope) {
  TerminalConsole console(slave_, slave_);
  EXPECT_FALSE(console.WaitKeyFor(10));
  ExpectInitialMode();
  {
    TerminalConsole::KeyModeScope outer(console);
    {
      TerminalConsole::KeyModeScope inner(console);
      EXPECT_FALSE(Mode().c_lflag & ICANON);
    }
    EXPECT_FALSE(console.WaitKeyFor(10));
    EXPECT_FALSE(Mode().c_lflag & (ICANON | ECHO));  // still held by the outer scope
    Type("z");
    EXPECT_TRUE(console.WaitKeyFor(1000));
    EXPECT_EQ(Drain(master_, 50), "");
  }
  ExpectInitialMode();
}

TEST_F(PtyTest, TheModeTheUserSetIsWhatComesBack) {
  termios raw = initial_;
  raw.c_lflag &= ~ECHO;  // the user ran with echo off: numbers are read that way, and it stays
  ASSERT_EQ(tcsetattr(slave_, TCSANOW, &raw), 0);
  initial_ = raw;
  TerminalConsole console(slave_, slave_);
  Type("7\n");
  EXPECT_EQ(ReadInteger(console), 7);
  EXPECT_EQ(Drain(master_, 50), "");
  Type("k");
  console.WaitKey();
  ExpectInitialMode();
}

TEST_F(PtyTest, TheEndOfInputOnATerminalEndsTheEntry) {
  TerminalConsole console(slave_, slave_);
  Type("\x04");  // Ctrl-D on an empty line
  try {
    ReadInteger(console);
    FAIL() << "Ctrl-D was read as a number";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.code(), kReadFailed);
  }
}

}  // namespace
}  // namespace conic

// Times the window of the real program on an X server (normally Xvfb, no window manager):
// from the key that ends the report to the graph being visible in the window, and from a key
// pressed in the window to the process's exit. Run by bench/window_latency.sh.
//
// Usage: window_latency BINARY RUNS   (DISPLAY names the server)
// Prints one line per run: "graph_ms exit_ms".
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

// From libXtst, whose headers need not be installed.
extern int XTestFakeKeyEvent(Display*, unsigned int, int, unsigned long);

static double Now(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static int Fail(const char* what) {
  fprintf(stderr, "window_latency: %s\n", what);
  return 1;
}

// True when the row of the window through the screen's centre shows anything but black: the
// graph's axes cross there.
static int GraphVisible(Display* display, Window window) {
  XWindowAttributes a;
  if (!XGetWindowAttributes(display, window, &a) || a.map_state != IsViewable) return 0;
  XImage* row = XGetImage(display, window, 0, a.height / 2, a.width, 1, AllPlanes, ZPixmap);
  if (row == NULL) return 0;
  int lit = 0;
  for (int x = 0; x < a.width && !lit; ++x) lit = XGetPixel(row, x, 0) != 0;
  XDestroyImage(row);
  return lit;
}

static int OneRun(Display* display, const char* binary, double* graph_ms, double* exit_ms) {
  int in[2], out[2];
  if (pipe(in) || pipe(out)) return Fail("pipe");
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(in[0], 0);
    dup2(out[1], 1);
    close(in[1]);
    close(out[0]);
    execl(binary, binary, (char*)NULL);
    _exit(127);
  }
  close(in[0]);
  close(out[1]);
  const char answers[] = "5\n4\n5\n0\n0\n-9\n";
  if (write(in[1], answers, sizeof answers - 1) < 0) return Fail("write");
  // The report ends with the key prompt.
  char text[16384];
  size_t have = 0;
  while (!memmem(text, have, "\xd0\xb0.\n", 4)) {  // "...графика.\n"
    const ssize_t n = read(out[0], text + have, sizeof text - have);
    if (n <= 0) return Fail("the report ended early");
    have += (size_t)n;
  }
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);
  const double key = Now();
  if (write(in[1], "k", 1) != 1) return Fail("write");
  Window window = 0;
  while (window == 0) {
    XEvent e;
    XNextEvent(display, &e);
    if (e.type == MapNotify) window = e.xmap.window;
  }
  while (!GraphVisible(display, window)) usleep(200);
  *graph_ms = Now() - key;
  XSelectInput(display, root, NoEventMask);
  usleep(100000);  // the program is in its key wait
  const KeyCode space = XKeysymToKeycode(display, XK_space);
  const double pressed = Now();
  XTestFakeKeyEvent(display, space, True, 0);
  XTestFakeKeyEvent(display, space, False, 0);
  XFlush(display);
  int status;
  waitpid(pid, &status, 0);
  *exit_ms = Now() - pressed;
  close(in[1]);
  close(out[0]);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : Fail("the program failed");
}

int main(int argc, char** argv) {
  if (argc != 3) return Fail("usage: window_latency BINARY RUNS");
  Display* display = XOpenDisplay(NULL);
  if (display == NULL) return Fail("no display");
  signal(SIGPIPE, SIG_IGN);
  for (int i = 0; i < atoi(argv[2]); ++i) {
    double graph_ms, exit_ms;
    if (OneRun(display, argv[1], &graph_ms, &exit_ms)) return 1;
    printf("%.2f %.2f\n", graph_ms, exit_ms);
    fflush(stdout);
  }
  XCloseDisplay(display);
  return 0;
}

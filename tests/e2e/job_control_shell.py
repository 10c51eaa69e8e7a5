#!/usr/bin/env python3
"""A minimal job-control shell for the terminal tests: runs one command in its own foreground
process group on the controlling terminal (standard input), and when the command stops, reports
whether the terminal is back in the mode the shell started with, then continues it.

Usage: job_control_shell.py COMMAND [ARGS...]   Prints "stopped same-mode" or
"stopped other-mode" for each stop, then "exit N" (or "signal N").
"""

import os
import signal
import sys
import termios

signal.signal(signal.SIGTTOU, signal.SIG_IGN)  # the shell hands the terminal back and forth
initial = termios.tcgetattr(0)
pid = os.fork()
if pid == 0:
    os.setpgid(0, 0)
    os.tcsetpgrp(0, os.getpgrp())
    signal.signal(signal.SIGTTOU, signal.SIG_DFL)
    os.execv(sys.argv[1], sys.argv[1:])
try:
    os.setpgid(pid, pid)
except PermissionError:
    pass  # the child has already exec'd, after putting itself in its own group
os.tcsetpgrp(0, pid)
while True:
    _, status = os.waitpid(pid, os.WUNTRACED)
    if os.WIFSTOPPED(status):
        same = termios.tcgetattr(0) == initial
        print("stopped same-mode" if same else "stopped other-mode", flush=True)
        os.tcsetpgrp(0, pid)
        os.kill(pid, signal.SIGCONT)
        continue
    if os.WIFEXITED(status):
        print(f"exit {os.WEXITSTATUS(status)}", flush=True)
    else:
        print(f"signal {os.WTERMSIG(status)}", flush=True)
    break

"""The files a picture is written to, shared by the tests of `--png` (options_e2e.py,
faults_e2e.py) and of `conic figure -o` (figure_e2e.py): one writer replaces a file whole for
both, so both are held to the same cases.

Permissions mean nothing to root, and CI runs as root: there the program runs as nobody, in
folders made for nobody."""

import grp
import os
import pwd
import resource
import shutil
import signal
import subprocess
import tempfile

OLD = b"the old picture"


def ordinary_user():
    """subprocess.run arguments that run the program as an ordinary user: nobody, with no
    supplementary group, when the tests run as root; the user itself otherwise."""
    if os.geteuid() != 0:
        return {}
    return {"user": "nobody", "group": "nogroup", "extra_groups": []}


def _own(path):
    """Gives `path` to the ordinary user the program runs as."""
    if os.geteuid() == 0:
        os.chown(path, pwd.getpwnam("nobody").pw_uid, grp.getgrnam("nogroup").gr_gid,
                 follow_symlinks=False)


def _old_file(path, mode):
    with open(path, "wb") as f:
        f.write(OLD)
    os.chmod(path, mode)


def unwritable_files(tmp):
    """(path, reason) of existing files under `tmp` that the ordinary user may not replace,
    each holding OLD alone in its folder: a read-only file in the user's own folder, a writable
    file in a folder the user may not write, and (as root only: it needs another owner) someone
    else's writable file in a sticky folder such as /tmp."""
    os.chmod(tmp, 0o755)
    cases = []
    mine = os.path.join(tmp, "mine")
    os.mkdir(mine)
    _own(mine)
    _old_file(os.path.join(mine, "ro.svg"), 0o444)
    _own(os.path.join(mine, "ro.svg"))
    cases.append((os.path.join(mine, "ro.svg"), "Permission denied"))
    locked = os.path.join(tmp, "locked")
    os.mkdir(locked)
    _old_file(os.path.join(locked, "w.svg"), 0o666)
    _own(os.path.join(locked, "w.svg"))
    _own(locked)
    os.chmod(locked, 0o555)
    cases.append((os.path.join(locked, "w.svg"), "Permission denied"))
    if os.geteuid() == 0:
        sticky = os.path.join(tmp, "sticky")
        os.mkdir(sticky)
        os.chmod(sticky, 0o1777)
        _old_file(os.path.join(sticky, "theirs.svg"), 0o666)
        cases.append((os.path.join(sticky, "theirs.svg"), "Operation not permitted"))
    return cases


def dangling_chain(tmp, name):
    """A link `tmp`/`name` to a file not there yet, through a second link in a subfolder, each
    with a relative target: (the link, the file a write through it creates)."""
    os.mkdir(os.path.join(tmp, "sub"))
    os.symlink("sub/step", os.path.join(tmp, name))
    os.symlink("../made" + os.path.splitext(name)[1], os.path.join(tmp, "sub", "step"))
    return os.path.join(tmp, name), os.path.join(tmp, "made" + os.path.splitext(name)[1])


def assert_kept(test, path):
    """`path` still holds OLD and nothing else is in its folder (no temporary file)."""
    with open(path, "rb") as f:
        test.assertEqual(f.read(), OLD, f"{path} was changed")
    test.assertEqual(os.listdir(os.path.dirname(path)), [os.path.basename(path)])


def strace_usable():
    """strace can trace a child here (ptrace may be forbidden in a container)."""
    if shutil.which("strace") is None:
        return False
    return subprocess.run(["strace", "-o", "/dev/null", "true"], capture_output=True,
                          timeout=60).returncode == 0


def _default_signals():
    for s in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP, signal.SIGQUIT):
        signal.signal(s, signal.SIG_DFL)
    resource.setrlimit(resource.RLIMIT_CORE, (0, 0))


def call_number(call, on, command, **kwargs):
    """Which call of `call` (counted from 1) in a run of `command` is the first on a descriptor
    whose path holds `on`, as strace sees it. The run is made: it writes what it writes."""
    with tempfile.NamedTemporaryFile("r") as log:
        subprocess.run(["strace", "-o", log.name, "-y", "-e", f"trace={call}"] + command,
                       capture_output=True, timeout=60, preexec_fn=_default_signals, **kwargs)
        calls = [line for line in log if line.startswith(call + "(")]
    number = next((i for i, line in enumerate(calls, 1) if on in line), None)
    assert number is not None, f"no {call} on {on!r} in {calls}"
    return number


def killed_at(call, signal_number, command, when=None, **kwargs):
    """Runs `command` under strace, which sends it `signal_number` when it enters the system
    call `call` (only the `when`th one, counted from 1, if given); the signals it may be sent
    start with their default action, and dump no core."""
    name = signal.Signals(signal_number).name[3:]
    which = f":when={when}" if when is not None else ""
    return subprocess.run(["strace", "-o", "/dev/null", "-e", f"trace={call}",
                           "-e", f"inject={call}:signal={name}{which}"] + command,
                          capture_output=True, timeout=60, preexec_fn=_default_signals, **kwargs)

# SPDX-License-Identifier: GPL-3.0-or-later
"""What the Windows lane's tests of the real program share: Wine, its prefixes, the
registry and the window probe.

The lane (tools/test-windows.sh) exports the prefix the tests start in (WINEPREFIX, with
its wineserver running and its desktop held open), WINEPATH for the built program's
libraries, and DISPLAY. A test that needs a prefix of its own makes one with Prefix.
"""
import os
import re
import subprocess
import tempfile
import time

WINE = os.environ.get("VORPEX_WINE", "wine")


class Failure(Exception):
    """A check that did not hold; its message says what was seen."""


def check(condition, message):
    if not condition:
        raise Failure(message)


def winpath(path):
    return "Z:" + str(path).replace("/", "\\")


def environment(**changes):
    env = dict(os.environ)
    for name, value in changes.items():
        if value is None:
            env.pop(name, None)
        else:
            env[name] = value
    return env


def run(args, timeout=300, check_status=True, **changes):
    """Runs a Windows program under Wine; its standard output, CR LF as LF."""
    done = subprocess.run([WINE, *map(str, args)], stdin=subprocess.DEVNULL,
                          capture_output=True, timeout=timeout, env=environment(**changes))
    out = done.stdout.decode("utf-8", "replace").replace("\r\n", "\n")
    if check_status and done.returncode != 0:
        raise Failure(f"{args[0]} ended with {done.returncode}: {out}"
                      f"{done.stderr.decode('utf-8', 'replace')}")
    return out


def windows_env(name):
    """A Windows environment variable of the current prefix."""
    return run(["cmd", "/c", f"echo %{name}%"]).strip()


def unix_path(path):
    out = subprocess.run(["winepath", "-u", path], capture_output=True, text=True,
                         env=environment(), timeout=120)
    return out.stdout.strip()


def reg_values(key):
    """The values of a registry key as {name: (type, data)}; {} when it is missing."""
    out = run(["reg", "query", key], check_status=False)
    values = {}
    for line in out.splitlines():
        match = re.match(r"^\s+(.+?)\s+(REG_[A-Z_]+)(?:\s+(.*))?$", line)
        if match:
            values[match.group(1)] = (match.group(2), match.group(3) or "")
    return values


def reg_exists(key):
    return subprocess.run([WINE, "reg", "query", key], stdin=subprocess.DEVNULL,
                          capture_output=True, env=environment(), timeout=120).returncode == 0


def reg_delete(key):
    run(["reg", "delete", key, "/f"], check_status=False)


def reg_set(key, name, data):
    run(["reg", "add", key, "/v", name, "/t", "REG_SZ", "/d", data, "/f"])


class Prefix:
    """A Wine prefix of a test's own, its server running and its desktop held open from
    start() until stop(), so that no program in it meets a server shutting down or a
    desktop being made again."""

    def __init__(self, hold_exe):
        self.hold_exe = hold_exe
        self.folder = tempfile.mkdtemp(prefix="vorpex-prefix-")
        self.hold = None
        self.saved = os.environ.get("WINEPREFIX")

    def start(self):
        os.environ["WINEPREFIX"] = self.folder
        subprocess.run(["wineserver", "-p"], check=True, env=environment())
        # Not through a pipe: the prefix's services started here would hold it open.
        subprocess.run(["wineboot", "--init"], stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       env=environment(), timeout=600)
        self.hold = subprocess.Popen([WINE, self.hold_exe], stdin=subprocess.DEVNULL,
                                     stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                     env=environment())
        check(self.hold.stdout.readline().strip() == b"ready", "no desktop in the new prefix")
        return self

    def stop(self):
        subprocess.run(["wineserver", "-k"], env=environment(), capture_output=True)
        if self.hold is not None:
            self.hold.wait(timeout=60)
        if self.saved is None:
            os.environ.pop("WINEPREFIX", None)
        else:
            os.environ["WINEPREFIX"] = self.saved
        subprocess.run(["rm", "-rf", self.folder])

    def __enter__(self):
        return self.start()

    def __exit__(self, *exc):
        self.stop()


def show_program(folder, probe_exe, what, wine_path=None, arguments=()):
    """Starts vorpex.exe in folder, lets the window probe look at its main window and
    close it; what the probe saw as {name: [numbers]}."""
    changes = {} if wine_path is None else {"WINEPATH": wine_path}
    program = subprocess.Popen([WINE, "vorpex.exe", *arguments], cwd=folder,
                               stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                               stderr=subprocess.STDOUT, env=environment(**changes))
    try:
        seen = run([probe_exe], timeout=120, check_status=False)
        log = program.communicate(timeout=60)[0].decode("utf-8", "replace")
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()
    check(program.returncode == 0, f"{what} ended with {program.returncode}: {log}")
    probe = {}
    for line in seen.splitlines():
        name, *numbers = line.split()
        if numbers and all(re.fullmatch(r"-?\d+", n) for n in numbers):
            probe[name] = [int(n) for n in numbers]
    check("rect" in probe and "work" in probe, f"{what}: the window probe saw: {seen} {log}")
    return probe


def centred(probe):
    """Whether the window stands within a pixel of the work area's centre, as Windows
    counts its rectangle; a window larger than the work area at the area's top-left."""
    left, top, width, height = probe["rect"]
    area_left, area_top, area_right, area_bottom = probe["work"]

    def along(at, start, free):
        return at == start if free < 0 else abs(2 * (at - start) - free) <= 2

    return (along(left, area_left, area_right - area_left - width) and
            along(top, area_top, area_bottom - area_top - height))


def wait_until(condition, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if condition():
            return True
        time.sleep(0.1)
    return condition()

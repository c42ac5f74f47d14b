#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""vorpex-check under Wine as a user in a terminal sees it, and as a file gets it.

Run from a Unix pseudo-terminal, Wine gives the program a console bound to that terminal,
and the characters the program hands the console reach the terminal in its encoding
(UTF-8 here); the text on the terminal's screen must be the tool's, letter for letter.
Redirected to a file, the same text is UTF-8 with CR LF.
  tool_console_test.py WINE CHECK_EXE DEMO_TEST
"""
import fcntl
import os
import pty
import re
import select
import struct
import subprocess
import sys
import tempfile
import termios
import time

COLUMNS, ROWS = 200, 50
LOCALE = "C.UTF-8"
FINDING = ":1: ни один ответ не отмечен знаком «+»: верным считается первый"
CSI = re.compile(r"\x1b\[(\??)([0-9;]*)([A-Za-z])")


def environment():
    return dict(os.environ, LANG=LOCALE, LC_ALL=LOCALE)


def run_in_terminal(command):
    """The exit status and the bytes the terminal got."""
    master, slave = pty.openpty()
    fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", ROWS, COLUMNS, 0, 0))
    process = subprocess.Popen(command, stdin=slave, stdout=slave, stderr=slave,
                               env=environment(), start_new_session=True)
    os.close(slave)
    received = b""
    deadline = time.monotonic() + 120
    # Until every holder of the terminal (the program and Wine's console host) has let go.
    while time.monotonic() < deadline:
        ready, _, _ = select.select([master], [], [], 1)
        if not ready:
            continue
        try:
            chunk = os.read(master, 65536)
        except OSError:
            break
        if not chunk:
            break
        received += chunk
    os.close(master)
    return process.wait(timeout=60), received


def screen(received):
    """What the terminal shows: its lines, without trailing blanks."""
    text = received.decode("utf-8")  # strictly: a byte that is not UTF-8 fails here
    rows = {}
    row = col = i = 0
    while i < len(text):
        char = text[i]
        if char == "\x1b":
            match = CSI.match(text, i)
            if not match:
                raise ValueError(f"unknown escape at {i}: {text[i:i + 12]!r}")
            private, params, final = match.groups()
            n = int(params) if params.isdigit() else 1
            if private and final in "hl":
                pass  # the cursor shown or hidden
            elif final == "K":
                del rows.get(row, [])[col:]
            elif final == "C":
                col += n
            elif final == "D":
                col = max(0, col - n)
            elif final == "A":
                row = max(0, row - n)
            elif final == "B":
                row += n
            elif final != "m":  # but colours
                raise ValueError(f"unhandled escape {match.group(0)!r}")
            i = match.end()
            continue
        i += 1
        if char == "\r":
            col = 0
        elif char == "\n":
            row += 1
        elif char < " ":
            raise ValueError(f"control character {char!r}")
        else:
            line = rows.setdefault(row, [])
            line.extend(" " * (col + 1 - len(line)))
            line[col] = char
            col += 1
    lines = ["".join(rows.get(r, [])).rstrip() for r in range(max(rows, default=-1) + 1)]
    while lines and not lines[-1]:
        lines.pop()
    return lines


def run_to_file(command, path):
    with open(path, "wb") as out:
        status = subprocess.run(command, stdin=subprocess.DEVNULL, stdout=out,
                                stderr=subprocess.STDOUT, env=environment(), timeout=120).returncode
    with open(path, "rb") as got:
        return status, got.read()


def file_lines(data):
    """The lines of a UTF-8 text file with CR LF endings; fails on anything else."""
    text = data.decode("utf-8")
    if not text.endswith("\r\n") or "\n" in text.replace("\r\n", ""):
        raise ValueError(f"not CR LF lines: {data!r}")
    return text[:-2].split("\r\n")


def check(what, got, expected_status, matches):
    status, lines = got
    failures = []
    if status != expected_status:
        failures.append(f"exit status {status}, not {expected_status}")
    if len(lines) != len(matches) or not all(m(line) for m, line in zip(matches, lines)):
        failures.append("lines:\n  " + "\n  ".join(lines))
    for failure in failures:
        print(f"{what}: {failure}", file=sys.stderr)
    return not failures


def main():
    wine, tool, demo = sys.argv[1:4]
    ok = True
    with tempfile.TemporaryDirectory() as folder:
        finding = os.path.join(folder, "Тест по физике.tst")
        with open(finding, "wb") as out:
            out.write(b"Q\r\na\r\nb\r\n")
        cases = [
            ("a test with a finding", finding, 1, [
                lambda line: line == finding + FINDING,
                lambda line: line == finding + ": кодировка Windows-1251; вопросов: 1, "
                                               "ответов: 2, замечаний: 1",
            ]),
            ("the demo test", demo, 0, [
                lambda line: re.fullmatch(re.escape(demo) + r": кодировка Windows-1251; "
                                          r"вопросов: [1-9]\d*, ответов: [1-9]\d*, "
                                          r"замечаний: 0", line) is not None,
            ]),
        ]
        out = os.path.join(folder, "out.txt")
        for what, test, status, matches in cases:
            command = [wine, tool, test]
            ways = (("in a terminal", lambda: run_in_terminal(command), screen),
                    ("to a file", lambda: run_to_file(command, out), file_lines))
            for where, run, read in ways:
                code, received = run()
                try:
                    lines = read(received)
                except ValueError as error:
                    print(f"{what} {where}: {error}: {received!r}", file=sys.stderr)
                    ok = False
                    continue
                ok &= check(f"{what} {where}", (code, lines), status, matches)
    print("tool console: " + ("the terminal and the file get the text" if ok else "FAILED"))
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The teacher's HTML report as a browser draws it.

Writes a small class's records, has vorpex-results make the page, has headless Chromium
take a screenshot of it, and checks the picture's structure by its colours: the grade
chart's low grades (maroon) left of its high ones (green), the easy question's bar above
and longer than the hard one's, the learners' grade lines below the charts.

    html_report_test.py VORPEX_RESULTS [PICTURE]   (PICTURE: where to keep the screenshot)
"""
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

WIDTH, HEIGHT = 1280, 1400
GRADES = ["1 (нет верных ответов)", "2 (не удовлетворительно)", "3 (удовлетворительно)",
          "4 (Хорошо)", "5 (Отлично)"]


TEXTS = ["Сколько будет 2 + 2?", "Сколько сторон у треугольника?", "Столица Австралии?",
         "Какой газ нужен для дыхания?", "Верно ли, что Волга впадает в Каспийское море?"]


def grade(right, count):
    share = right / count
    if right == 0:
        return GRADES[0]
    return GRADES[1 if share < 0.4 else 2 if share < 0.7 else 3 if share < 1 else 4]


def record(login, day, answers):
    """answers: per question, True (right), a wrong answer's text, or None (none picked)."""
    right = sum(1 for a in answers if a is True)
    questions = [{"number": n + 1, "question": TEXTS[n], "answer": "верный" if a is True else a,
                  "right": a is True, "seconds": 10 + n} for n, a in enumerate(answers)]
    ext = "urn:vorpex:xapi:"
    return {
        "id": f"{login}-{day}", "timestamp": f"2027-01-{day:02d}T09:15:02.250+03:00",
        "actor": {"objectType": "Agent", "name": login,
                  "account": {"homePage": "file://class-12/", "name": login}},
        "verb": {"id": "http://adlnet.gov/expapi/verbs/completed", "display": {"en-US": "completed"}},
        "object": {"objectType": "Activity", "id": "urn:vorpex:test:sha256:" + "ab" * 32},
        "result": {"score": {"raw": right, "min": 0, "max": len(answers)}, "completion": True,
                   "duration": "PT95S",
                   "extensions": {ext + "grade": grade(right, len(answers)),
                                  ext + "errors": len(answers) - right,
                                  ext + "time-ran-out": False, ext + "questions": questions}},
        "context": {"extensions": {ext + "layout": 1, ext + "login": login,
                                   ext + "computer": "class-12", ext + "test-file": "урок.tst",
                                   ext + "test-sha256": "ab" * 32}},
        "version": "1.0.3",
    }


def write_class(folder):
    # Question 1 everyone gets right, question 3 nearly no one; grades spread from 1 to 5.
    runs = [
        ("иванов", 1, [True, "5", "Москва", None, "нет"]),
        ("иванов", 2, [True, True, "Москва", True, True]),
        ("иванов", 3, [True, True, True, True, True]),
        ("петрова", 1, [True, True, "Тверь", True, "нет"]),
        ("петрова", 2, [True, True, "Москва", True, True]),
        ("сидоров", 1, [True, "5", "Москва", None, None]),
        ("кузнецова", 2, [True, "3", None, "нет", "нет"]),
        ("<b>смирнов</b>", 3, [True, True, "Москва", True, "нет"]),
    ]
    for login, day, answers in runs:
        name = os.path.join(folder, f"2027-01-{day:02d}-{abs(hash(login)) % 10**8}.json")
        with open(name, "w", encoding="utf-8") as out:
            json.dump(record(login, day, answers), out, ensure_ascii=False, indent=2)
    # Two the tool must skip, saying which.
    with open(os.path.join(folder, "broken.json"), "w") as out:
        out.write('{"id": ')
    with open(os.path.join(folder, "later.json"), "w") as out:
        out.write('{"context": {"extensions": {"urn:vorpex:xapi:layout": 2}}}')


def read_png(path):
    """The picture's width, height and rows of (r, g, b) tuples."""
    with open(path, "rb") as f:
        data = f.read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    at, idat = 8, b""
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            assert depth == 8 and colour in (2, 6) and interlace == 0, (depth, colour, interlace)
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    channels = 4 if colour == 6 else 3
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                pred = left if pa <= pb and pa <= pc else up if pb <= pc else corner
                line[i] = (line[i] + pred) & 0xFF
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        previous = line
    return width, height, rows


def near(pixel, colour, tolerance=12):
    return all(abs(a - b) <= tolerance for a, b in zip(pixel, colour))


def box(rows, colour, x0, x1):
    """Bounding box (x min, y min, x max, y max) and count of the colour's pixels in a band."""
    xs, ys = [], []
    for y, row in enumerate(rows):
        for x in range(x0, x1):
            if near(row[x], colour):
                xs.append(x)
                ys.append(y)
    if not xs:
        return None, 0
    return (min(xs), min(ys), max(xs), max(ys)), len(xs)


def main():
    tool = sys.argv[1]
    keep = sys.argv[2] if len(sys.argv) > 2 else None
    browser = shutil.which("chromium")
    if browser is None:
        print("chromium is not installed: skipped")
        return 77
    with tempfile.TemporaryDirectory() as work:
        folder = os.path.join(work, "класс")
        os.mkdir(folder)
        write_class(folder)
        page = os.path.join(work, "report.html")
        run = subprocess.run([tool, folder, "--html", page], capture_output=True, text=True)
        assert run.returncode == 1, (run.returncode, run.stderr)
        skipped = sorted(run.stderr.splitlines())
        assert skipped == [
            os.path.join(folder, "broken.json") + ": не JSON (байт 8): текст кончился раньше значения",
            os.path.join(folder, "later.json")
            + ": неизвестная разметка записи: 2 (эта программа читает разметку 1)",
        ], skipped
        html = open(page, encoding="utf-8").read()
        assert "&lt;b&gt;смирнов&lt;/b&gt;" in html and "<b>смирнов" not in html

        picture = os.path.join(work, "report.png")
        command = [browser, "--headless", "--disable-gpu", "--no-first-run",
                   "--disable-background-networking", "--disable-component-update",
                   "--disable-sync", "--hide-scrollbars", "--user-data-dir=" + os.path.join(work, "profile"),
                   f"--window-size={WIDTH},{HEIGHT}", "--screenshot=" + picture,
                   "file://" + page]
        if os.geteuid() == 0:  # Chromium's sandbox refuses to run as root
            command.insert(1, "--no-sandbox")
        shot = subprocess.run(command, capture_output=True, text=True, timeout=120)
        assert shot.returncode == 0 and os.path.exists(picture), shot.stderr[-2000:]
        if keep:
            shutil.copyfile(picture, keep)

        width, height, rows = read_png(picture)
        assert (width, height) == (WIDTH, HEIGHT), (width, height)
        white = sum(1 for row in rows[::8] for p in row[::8] if near(p, (255, 255, 255), 4))
        assert white > 0.5 * (width // 8) * (height // 8), "the page is not mostly white"

        maroon, green, blue = (128, 0, 0), (0, 128, 0), (74, 111, 165)
        # The charts stand above the first table, whose header row is light blue.
        header = (238, 242, 248)
        tables = next(y for y, row in enumerate(rows) if sum(near(p, header, 2) for p in row) > 200)
        charts = rows[:tables]
        # The grade chart is the first figure, on the left; the difficulty bars beside it.
        split = 460
        low, low_count = box(charts, maroon, 0, split)
        high, high_count = box(charts, green, 0, split)
        assert low and high and low_count > 300 and high_count > 300, (low_count, high_count)
        assert low[2] < high[0], ("grades 1 and 2 must stand left of 4 and 5", low, high)

        easy, _ = box(charts, green, split, width)
        hard, _ = box(charts, maroon, split, width)
        assert easy and hard, (easy, hard)
        assert easy[1] < hard[1], ("question 1's bar must come before question 3's", easy, hard)
        # On its first row the hard question's bar (13 %) is a fraction of the easy one's.
        hard_row = [x for x in range(split, width) if near(charts[hard[1] + 3][x], maroon)]
        assert easy[2] - easy[0] > 4 * len(hard_row), ("bars must show the share", easy, hard_row)

        lines, count = box(rows[tables:], blue, 0, width)
        assert lines and count > 100, "no grade lines under the charts"
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())

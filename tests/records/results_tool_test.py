#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""vorpex-results as a teacher runs it: its command line, its report, the files it writes.

    results_tool_test.py VORPEX_RESULTS VORPEX_RECORD_WRITER
"""
import csv
import io
import os
import subprocess
import sys
import tempfile


def run(*arguments):
    done = subprocess.run(list(arguments), capture_output=True)
    return done.returncode, done.stdout.decode("utf-8"), done.stderr.decode("utf-8")


def main():
    tool, writer = sys.argv[1], sys.argv[2]
    failures = []

    def check(condition, what):
        if not condition:
            failures.append(what)

    status, out, err = run(tool, "--help")
    check(status == 0 and out.startswith("Использование: vorpex-results ПАПКА...") and "--html" in out,
          ("--help", status, out, err))
    status, out, _ = run(tool, "--version")
    check(status == 0 and out.startswith("vorpex-results ") and out.endswith("\n"), ("--version", out))
    for arguments, message in [
        (["--bogus", "x"], "vorpex-results: неизвестный ключ «--bogus»\nПодробнее: vorpex-results --help\n"),
        (["x", "--csv"], "vorpex-results: после ключа «--csv» нужно значение\nПодробнее: vorpex-results --help\n"),
        ([], "vorpex-results: не названа ни одна папка с записями\nПодробнее: vorpex-results --help\n"),
    ]:
        status, out, err = run(tool, *arguments)
        check(status == 2 and err == message and out == "", (arguments, status, out, err))

    with tempfile.TemporaryDirectory() as work:
        folder = os.path.join(work, "класс")
        os.mkdir(folder)
        check(run(writer, folder, "3")[0] == 0, "the writer failed")
        os.mkdir(os.path.join(work, "-odd"))
        csv_file, html_file = os.path.join(work, "итоги.csv"), os.path.join(work, "итоги.html")
        with open(csv_file, "w") as old:
            old.write("old")
        status, out, err = run(tool, folder, "--csv", csv_file, "--html", html_file, "--",
                               os.path.join(work, "-odd"))
        check(status == 0 and err == "", ("report", status, err))
        check(out.startswith("Тест «урок.tst», версия 00000000: прохождений 3, учеников 1\n"), out)
        check("ученик (КЛАСС-" in out and "3 (удовлетворительно), 2027-01-04 09:15" in out, out)
        check("\n1       0 %     «ответ 1» — 3\n2       100 %\n" in out, out)
        rows = list(csv.reader(io.StringIO(open(csv_file, encoding="utf-8-sig", newline="").read())))
        check(rows[0][:3] == ["Тест", "Версия (SHA-256)", "Ученик"] and len(rows[1]) == 8, rows[:2])
        check(["урок.tst", "0" * 64, "1", "Вопрос 1?", "3", "0", "0", "«ответ 1» — 3"] in rows, rows)
        check(rows[3] == ["Тест", "Версия (SHA-256)", "Вопрос", "Текст вопроса", "Ответов",
                          "Верно", "Верно, %", "Чаще всего выбирали неверно"], rows[3])
        check(open(html_file, encoding="utf-8").read().startswith("<!DOCTYPE html>"), "html")
        check(sorted(os.listdir(work)) == ["-odd", "итоги.csv", "итоги.html", "класс"],
              os.listdir(work))

        # What cannot be read is said, file by file; what cannot be written fails the run.
        status, out, err = run(tool, os.path.join(work, "нет"), folder, "--csv",
                               os.path.join(work, "нет", "a.csv"))
        check(status == 2 and err == os.path.join(work, "нет") + ": нет такого файла\n"
              "vorpex-results: не удалось записать «" + os.path.join(work, "нет", "a.csv")
              + "»: нет такой папки\n", (status, err))
        check(out.startswith("Тест «урок.tst»"), out)
        empty = os.path.join(work, "пусто")
        os.mkdir(empty)
        with open(os.path.join(empty, ".2027-01-04-x.tmp"), "w") as half:
            half.write("{")
        status, out, err = run(tool, empty)
        check(status == 0 and out == "Записей нет.\n" and err == "", (status, out, err))

    for failure in failures:
        print("FAILED:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

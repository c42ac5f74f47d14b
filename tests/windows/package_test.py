#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Windows packages under Wine, as a user meets them: the .zip run where it is
unpacked, the installer's version information, a silent install for all users and for
the current user alone, each in a Wine prefix of its own, and the installer's and
uninstaller's pages walked as a user clicks through them.
  package_test.py zip PACKAGE_FOLDER WINDOW_PROBE
  package_test.py version PROGRAM SETUP VERSION_PROBE
  package_test.py install MODE SETUP DESKTOP_HOLD WINDOW_PROBE
  package_test.py pages SETUP DESKTOP_HOLD INSTALLER_PROBE
"""
import glob
import os
import re
import subprocess
import sys
import tempfile
import zipfile

import winelane
from winelane import check

APP = "Универсальный ворпекс!"
UNINSTALL_KEY = r"Software\Microsoft\Windows\CurrentVersion\Uninstall\Vorpex"
INSTALLED = ["vorpex.exe", "vorpex-check.exe", "vorpex-convert.exe", "vorpex-results.exe",
             "vorpex.tst", "qt.conf",
             "Qt6Core.dll", "Qt6Gui.dll", "Qt6Widgets.dll", "libstdc++-6.dll",
             "plugins/platforms/qwindows.dll", "plugins/styles/qwindowsvistastyle.dll",
             "translations/qtbase_ru.qm", "uninstall.exe"]


def check_window(probe, what):
    check(tuple(probe["rect"][2:]) == (552, 475), f"{what}: window rectangle {probe['rect']}")
    check(winelane.centred(probe), f"{what}: not centred: {probe['rect']} on {probe['work']}")
    check(probe["ink"][0] > 50, f"{what} shows no first question (ink {probe['ink'][0]})")


def test_zip(package_folder, probe_exe):
    """Unpacked into a new folder, it runs with nothing but what it holds."""
    archives = glob.glob(os.path.join(package_folder, "vorpex-*-windows.zip"))
    check(len(archives) == 1, f"no single .zip in {package_folder}: {archives}")
    winelane.reg_delete(r"HKCU\Software\Quarnel")  # a first run
    with tempfile.TemporaryDirectory() as folder:
        with zipfile.ZipFile(archives[0]) as archive:
            archive.extractall(folder)
        probe = winelane.show_program(os.path.join(folder, "vorpex"), probe_exe,
                                      "the program from the .zip", wine_path="")
        check_window(probe, "the program from the .zip")


def test_version(program, setup, version_probe):
    """The installer carries the program's version resource; only its description is
    its own."""
    def version_of(path):
        lines = winelane.run([version_probe, winelane.winpath(path)]).splitlines()
        return [line for line in lines if not line.startswith("FileDescription=")]
    check(version_of(program) == version_of(setup),
          f"the installer's version information is not the program's:\n"
          f"{version_of(program)}\n{version_of(setup)}")


def default_of(key):
    values = winelane.reg_values(key)
    return values.get("(Default)", ("", ""))[1] if values else None


def snapshot(prefix):
    """What the prefix holds, but for temporary files and the per-user programs folder,
    a known folder of Windows that the first per-user install makes and that stays."""
    found = set()
    drive = os.path.join(prefix, "drive_c")
    for folder, dirs, files in os.walk(drive):
        dirs[:] = [d for d in dirs if d.lower() != "temp"]
        for name in dirs + files:
            found.add(os.path.relpath(os.path.join(folder, name), drive))
    return {path for path in found
            if not re.fullmatch(r"users/[^/]*/AppData/Local/Programs", path)}


def installed_size_kib(folder):
    total = 0
    for root, _, files in os.walk(folder):
        total += sum(os.path.getsize(os.path.join(root, name)) for name in files)
    return total // 1024


def check_uninstall_entry(entry, mode, folder, location):
    """What "Programs and Features" shows: name, version, publisher, size, and no web
    address that does not exist."""
    # reg prints through the console's code page: the Russian name comes out as "?".
    check(entry.get("DisplayName", ("",))[0] == "REG_SZ", f"{mode}: DisplayName {entry}")
    check(entry.get("InstallLocation") == ("REG_SZ", folder), f"{mode}: installed into "
          f"{entry.get('InstallLocation')}, not {folder}")
    publisher = entry.get("Publisher", ("", ""))
    check(publisher[0] == "REG_SZ" and publisher[1].strip(), f"{mode}: Publisher {publisher}")
    size_type, size_data = entry.get("EstimatedSize", ("", ""))
    check(size_type == "REG_DWORD", f"{mode}: EstimatedSize {size_type} {size_data}")
    size = int(size_data, 16)
    actual = installed_size_kib(location)
    # The uninstaller's own size is counted as the installer knows it.
    check(abs(size - actual) <= max(64, actual // 50),
          f"{mode}: EstimatedSize {size} KiB for {actual} KiB installed")
    for name in ("URLInfoAbout", "HelpLink", "URLUpdateInfo"):
        if name in entry:
            check(re.fullmatch(r"https?://[^\s/]+\.[^\s/]+(/\S*)?", entry[name][1]) and
                  "example" not in entry[name][1], f"{mode}: {name} {entry[name]}")


def test_install(mode, setup, hold_exe, probe_exe):
    """A silent install in mode (AllUsers or CurrentUser): the files in that mode's
    folder, the shortcut, the file type under that mode's root key alone, the uninstall
    entry; the installed program and checker start; a silent uninstall leaves nothing
    but the user's settings."""
    with winelane.Prefix(hold_exe) as prefix:
        if mode == "AllUsers":
            key, other = "HKLM", "HKCU"
            folder = winelane.windows_env("ProgramW6432") + "\\Vorpex"
            menu = winelane.windows_env("ProgramData") + r"\Microsoft\Windows\Start Menu\Programs"
        else:
            key, other = "HKCU", "HKLM"
            folder = winelane.windows_env("LOCALAPPDATA") + r"\Programs\Vorpex"
            menu = winelane.windows_env("APPDATA") + r"\Microsoft\Windows\Start Menu\Programs"
        shortcut = os.path.join(winelane.unix_path(menu), APP + ".lnk")
        before = snapshot(prefix.folder)

        winelane.run([setup, "/S", "/" + mode])
        entry = winelane.reg_values(f"{key}\\{UNINSTALL_KEY}")
        location = winelane.unix_path(entry.get("InstallLocation", ("", ""))[1] or "C:\\none")
        for name in INSTALLED:
            check(os.path.isfile(os.path.join(location, name)), f"{mode}: not installed: {name}")
        check_uninstall_entry(entry, mode, folder, location)
        check(os.path.isfile(shortcut), f"{mode}: no Start-menu shortcut at {shortcut}")
        check(default_of(f"{key}\\Software\\Classes\\.tst") == "Vorpex.Test",
              f"{mode}: the .tst file type is not the program's")
        check(default_of(f"{key}\\Software\\Classes\\Vorpex.Test\\shell\\open\\command") ==
              f'"{folder}\\vorpex.exe" "%1"', f"{mode}: the .tst files do not open with it")
        check(not winelane.reg_exists(f"{other}\\Software\\Classes\\Vorpex.Test"),
              f"{mode}: the file type went under {other} too")

        # The installed checker runs on what is installed beside it: the demo is sound.
        checked = subprocess.run([winelane.WINE, "vorpex-check.exe", "vorpex.tst"],
                                 cwd=location, capture_output=True, timeout=120,
                                 env=winelane.environment(WINEPATH=""))
        said = checked.stdout.decode("utf-8", "replace").replace("\r", "")
        check(checked.returncode == 0 and
              re.search(r"^vorpex\.tst: кодировка Windows-1251; .* 0$", said, re.M),
              f"{mode}: the installed vorpex-check says: {said}")

        probe = winelane.show_program(location, probe_exe, f"the installed program ({mode})",
                                      wine_path="")
        check_window(probe, f"the installed program ({mode})")

        # The uninstaller runs on from a copy of itself: its end shows in what it removes.
        winelane.run([os.path.join(location, "uninstall.exe"), "/S", "/" + mode])
        check(winelane.wait_until(lambda: not os.path.exists(location), 60),
              f"{mode}: left behind: {os.listdir(location) if os.path.exists(location) else ''}")
        check(not os.path.exists(shortcut), f"{mode}: the shortcut is left behind")
        for left in (f"{key}\\Software\\Classes\\Vorpex.Test", f"{key}\\Software\\Classes\\.tst",
                     f"{key}\\{UNINSTALL_KEY}"):
            check(not winelane.reg_exists(left), f"{mode}: {left} is left")
        check(winelane.reg_exists(r"HKCU\Software\Quarnel\vorpex"),
              f"{mode}: the user's settings went with the program")
        after = snapshot(prefix.folder)
        check(before == after, f"{mode}: the uninstall left files: {sorted(after - before)}")


def read_pages(probe_out):
    """The probe's walk as a list of pages, each {"caption": text, "texts": [texts]}."""
    pages = []
    for line in probe_out.splitlines():
        if line == "page":
            pages.append({"caption": "", "texts": []})
        elif line.startswith("caption ") and pages:
            pages[-1]["caption"] = line[len("caption "):]
        elif line.startswith("text ") and pages:
            pages[-1]["texts"].append(line[len("text "):].replace("\\n", "\n"))
    return pages


# What a page must show, in the order the walk meets them; each a text the page holds.
INSTALL_PAGES = [
    ["Вас приветствует мастер установки программы «Универсальный ворпекс!»",
     "Программа «Универсальный ворпекс!» будет установлена на ваш компьютер."],
    ["Режим установки", "Выберите, для кого установить программу."],
    ["Выбор папки установки",
     "Выберите папку, в которую программа «Универсальный ворпекс!» будет установлена."],
    ["Установка завершена", "Установка прошла успешно."],
    ["Программа «Универсальный ворпекс!» установлена"],
]
UNINSTALL_PAGES = [
    ["Удаление программы",
     "Программа «Универсальный ворпекс!» будет удалена с компьютера."],
    ["Удаление завершено", "Удаление программы успешно завершено."],
]
# Doubled punctuation: a stop or a comma after "!", "?", "." or ":" (an ellipsis
# excepted), with or without a closing quote between them.
DOUBLED = re.compile(r"[!?:,;][»\"]?[.,!?;:]|(?<!\.)\.[»\"]?[,!?;:]|(?<![.!?])\.\.(?!\.)")


def check_texts(pages, expected, caption, what):
    check(len(pages) == len(expected), f"{what}: {len(pages)} pages: {pages}")
    for number, (page, wanted) in enumerate(zip(pages, expected), 1):
        check(page["caption"].strip() == caption, f"{what}, page {number}: caption {page['caption']!r}")
        for text in wanted:
            check(any(text in shown for shown in page["texts"]),
                  f"{what}, page {number}: no {text!r} in {page['texts']}")
        for shown in page["texts"] + [page["caption"]]:
            check(not DOUBLED.search(shown), f"{what}, page {number}: {shown!r}")
            # The name only ever as a name, in quotes after the word it belongs to.
            for match in re.finditer(re.escape(APP), shown):
                before = shown[:match.start()]
                check(re.search(r"[Пп]рограмм[аыуе] «$", before) and
                      shown[match.end():].startswith("»"),
                      f"{what}, page {number}: the name as in {shown!r}")


def walk(command, probe_exe, what):
    program = subprocess.Popen([winelane.WINE, *command], stdin=subprocess.DEVNULL,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                               env=winelane.environment())
    try:
        seen = winelane.run([probe_exe], timeout=600, check_status=False)
    finally:
        program.wait(timeout=120)
    check(seen.rstrip().endswith("closed"), f"{what}: the walk did not end: {seen}")
    print(f"{what}:\n{seen}")
    return read_pages(seen)


def test_pages(setup, hold_exe, probe_exe):
    """The installer's and uninstaller's pages, walked by their default buttons, in the
    installer's own Russian."""
    with winelane.Prefix(hold_exe):
        pages = walk([setup], probe_exe, "the installer")
        check_texts(pages, INSTALL_PAGES, f"Установка программы «{APP}»", "the installer")
        entry = winelane.reg_values(f"HKLM\\{UNINSTALL_KEY}") or \
            winelane.reg_values(f"HKCU\\{UNINSTALL_KEY}")
        check("UninstallString" in entry, f"the walk installed nothing: {entry}")
        location = winelane.unix_path(entry["InstallLocation"][1])
        mode = re.search(r"/(AllUsers|CurrentUser)", entry["UninstallString"][1]).group(1)
        pages = walk([os.path.join(location, "uninstall.exe"), "/" + mode], probe_exe,
                     "the uninstaller")
        check_texts(pages, UNINSTALL_PAGES, f"Удаление программы «{APP}»", "the uninstaller")
        check(winelane.wait_until(lambda: not os.path.exists(location), 60),
              "the uninstaller's walk left the program")


TESTS = {"zip": test_zip, "version": test_version, "install": test_install,
         "pages": test_pages}

if __name__ == "__main__":
    try:
        TESTS[sys.argv[1]](*sys.argv[2:])
    except winelane.Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        sys.exit(1)

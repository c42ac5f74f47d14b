#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The built program under Wine on the lane's display, as a user starts it beside the
demo test: where its window stands and how large it is as Windows counts it
(GetWindowRect), that its first question shows, and what its close stores.
  program_test.py CASE BIN_FOLDER WINDOW_PROBE
"""
import sys

import winelane
from winelane import check

KEY = r"HKCU\Software\Quarnel\vorpex"

# name: (stored Width, Height, winmax or None for a first run; the window's outer size)
CASES = {
    "FirstRun": (None, (552, 475)),
    "Stored700x600": (("700", "600", "0"), (700, 600)),
    "Stored708x587": (("708", "587", "0"), (708, 587)),
    # The lane's screen; the window may reach under a task bar as any window that size.
    "ScreenSized": (("1280", "1024", "0"), (1280, 1024)),
    # Beyond it, as stored, at the work area's top-left.
    "BeyondTheScreen": (("1300", "1100", "0"), (1300, 1100)),
}


def main(case, folder, probe_exe):
    stored, outer = CASES[case]
    winelane.reg_delete(r"HKCU\Software\Quarnel")
    if stored is not None:
        for name, data in zip(("Width", "Height", "winmax"), stored):
            winelane.reg_set(KEY, name, data)

    probe = winelane.show_program(folder, probe_exe, "the program")
    check(tuple(probe["rect"][2:]) == outer,
          f"window rectangle {probe['rect']} for {outer} (work area {probe['work']})")
    check(winelane.centred(probe),
          f"not centred: window rectangle {probe['rect']} on the work area {probe['work']}")
    check(probe["zoomed"] == [0], "the window started maximised")
    check(probe["ink"][0] > 50, f"no first question shows (ink {probe['ink'][0]})")

    values = winelane.reg_values(KEY)
    expected = {"Width": str(outer[0]), "Height": str(outer[1]), "winmax": "0"}
    for name, data in expected.items():
        check(values.get(name) == ("REG_SZ", data), f"stored {name}: {values.get(name)}")


if __name__ == "__main__":
    try:
        main(*sys.argv[1:])
    except winelane.Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        sys.exit(1)

#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs clang-tidy over the project's own sources that a configured build compiles.

A file is checked again only when it, a project header it includes, the checks, the
compile command or clang-tidy itself changed since it last passed. The records are kept in
the user's cache, named by what they depend on and not by where the checkout lies, so that
a fresh clone of unchanged sources is not checked again.
"""
import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import subprocess
import sys


def is_project_file(path, root):
    rel = os.path.relpath(path, root)
    return not rel.startswith("..") and not rel.split(os.sep)[0].startswith("build")


def project_deps(build, root):
    """Object file -> the project files (sources and headers) it was compiled from."""
    out = subprocess.run(["ninja", "-C", build, "-t", "deps"], capture_output=True, text=True,
                         check=True).stdout
    deps, current = {}, None
    for line in out.splitlines():
        if line and not line.startswith(" "):
            current = os.path.normpath(os.path.join(build, line.split(":")[0]))
            deps[current] = []
        elif current and line.strip():
            path = os.path.realpath(line.strip())
            if is_project_file(path, root):
                deps[current].append(path)
    return deps


def main():
    root = os.path.realpath(os.path.join(os.path.dirname(__file__), ".."))
    build = os.path.realpath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "build"))
    jobs = len(os.sched_getaffinity(0)) or 2  # the cores this run may use, as nproc counts
    commands = os.path.join(build, "compile_commands.json")
    if not os.path.exists(commands):
        print(f"lint: no {commands}; configure and build first", file=sys.stderr)
        return 2
    deps = project_deps(build, root)
    cache = os.environ.get("XDG_CACHE_HOME") or os.path.join(os.path.expanduser("~"), ".cache")
    record_dir = os.path.join(cache, "vorpex", "lint-passed")
    os.makedirs(record_dir, exist_ok=True)
    with open(os.path.join(root, ".clang-tidy"), "rb") as f:
        checks = f.read()
    checks += subprocess.run(["clang-tidy", "--version"], capture_output=True,
                             check=True).stdout

    def placeless(text):
        return text.replace(build, "@BUILD@").replace(root, "@ROOT@")

    todo, seen = [], set()
    for entry in json.load(open(commands)):
        source = os.path.realpath(os.path.join(entry["directory"], entry["file"]))
        rel = os.path.relpath(source, root)
        if not is_project_file(source, root) or "_autogen" in rel:
            continue
        if source in seen:
            continue
        seen.add(source)
        match = re.search(r"\s-o\s+(\S+)", entry["command"])
        obj = os.path.normpath(os.path.join(entry["directory"], match.group(1))) if match else ""
        digest = hashlib.sha256(checks + placeless(entry["command"]).encode())
        for path in sorted(set([source] + deps.get(obj, []))):
            digest.update(placeless(path).encode())
            with open(path, "rb") as f:
                digest.update(f.read())
        record = os.path.join(record_dir, digest.hexdigest())
        if not os.path.exists(record):
            todo.append((rel, record))

    def tidy(item):
        rel, record = item
        # The compile commands are GCC's; clang need not know each of its warning options.
        run = subprocess.run(["clang-tidy", "-p", build, "--quiet",
                              "--extra-arg=-Wno-unknown-warning-option", rel], cwd=root,
                             capture_output=True, text=True)
        report = "\n".join(line for line in (run.stdout + run.stderr).splitlines()
                           if not re.match(r"^\d+ warnings? (and \d+ errors? )?generated\.$"
                                           r"|^Suppressed \d+ warnings|^Use -header-filter", line))
        if run.returncode == 0 and not re.search(r"(warning|error):", report):
            open(record, "w").close()
            return None
        return report.strip() or f"{rel}: clang-tidy failed ({run.returncode})"

    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        failures = [r for r in pool.map(tidy, todo) if r]
    for report in failures:
        print(report)
    if failures:
        print(f"lint: clang-tidy found problems in {len(failures)} of {len(seen)} files",
              file=sys.stderr)
        return 1
    print(f"lint: {len(seen)} files clean ({len(todo)} checked, the rest unchanged)")
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs clang-tidy (the checks in .clang-tidy) over the project's own sources, using the
# compile commands of a configured and built build folder; unchanged files are not
# checked again.
#   tools/lint.sh [BUILD_DIR]     default build/
set -euo pipefail
exec python3 "$(dirname "${BASH_SOURCE[0]}")/lint.py" "$@"

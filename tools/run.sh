#!/usr/bin/env bash
# Builds the program and starts it on the bundled demo test.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/setup.sh"
exec "$build/bin/vorpex" "$@"

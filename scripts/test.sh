#!/usr/bin/env bash
# Installs what is missing, builds the sanitizer preset and runs every test, then builds the
# save-file reader's fuzz target (clang) and fuzzes it for a short, bounded time.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
scripts/setup.sh
cmake --preset asan >/dev/null
cmake --build --preset asan
ctest --preset asan
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
scripts/fuzz.sh 20

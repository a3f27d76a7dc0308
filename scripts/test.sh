#!/usr/bin/env bash
# Installs what is missing, builds the sanitizer preset, fuzzes the save-file reader (built with
# clang in its own preset) for a short, bounded time, then runs every test.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
scripts/setup.sh
cmake --preset asan >/dev/null
cmake --build --preset asan
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
scripts/fuzz.sh 20
ctest --preset asan

#!/usr/bin/env bash
# Runs the save-file reader's fuzz target for a bounded time (default 20 s) over its corpus.
# New inputs go to a temporary folder; the committed corpus is only read.
# Usage: scripts/fuzz.sh [SECONDS]   (build first: cmake --preset fuzz && cmake --build --preset fuzz)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
seconds="${1:-20}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
build/fuzz/nrbf_fuzz -max_total_time="$seconds" -rss_limit_mb=2048 -print_final_stats=1 "$work" tests/fuzz/nrbf-corpus

#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer under ASan and UBSan and runs
# each for a bounded time (seconds, default 30) from its seed corpus of real
# blocks. New inputs go to build/fuzz, never into the committed seeds.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
seconds="${1:-30}"
out=build/fuzz
mkdir -p "$out"

# The pure code the clipboard conversion needs, and nothing else.
sources=(
  src/picture/byte_ops.cpp src/picture/dib_layout.cpp src/picture/bit_fields.cpp src/picture/clipboard_dib.cpp
  src/runtime/value.cpp src/runtime/heap.cpp src/runtime/heap_native.cpp
)
target="$out/clipboard_dib_fuzz"
if [ ! -x "$target" ] || [ -n "$(find fuzz/clipboard_dib_fuzz.cpp "${sources[@]}" src/picture src/runtime -newer "$target" -name '*.[ch]*' -print -quit)" ]; then
  clang++ -std=c++20 -O1 -g -Isrc -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
    fuzz/clipboard_dib_fuzz.cpp "${sources[@]}" -o "$target"
fi

mkdir -p "$out/clipboard_dib_corpus"
"$target" -max_total_time="$seconds" -max_len=8192 -timeout=5 -print_final_stats=1 \
  -artifact_prefix="$out/" "$out/clipboard_dib_corpus" fuzz/corpus/clipboard_dib 2>"$out/clipboard_dib.log" || {
  tail -40 "$out/clipboard_dib.log" >&2
  echo "fuzz: clipboard_dib failed; the input is in $out/" >&2
  exit 1
}
grep -E '^Done [0-9]+ runs' "$out/clipboard_dib.log" | sed 's/^/fuzz: clipboard_dib: /' >&2

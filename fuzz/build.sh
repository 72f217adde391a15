#!/usr/bin/env bash
# Builds the libFuzzer targets with clang from the few sources they need (by hand, not in CI).
# Usage: fuzz/build.sh  ->  build/fuzz/StringArrayFuzz
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v clang++ >/dev/null || ! ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
  apt=(apt-get install -y clang libclang-rt-14-dev)
  if [ "$(id -u)" -eq 0 ]; then "${apt[@]}"; else sudo "${apt[@]}"; fi
fi
out=build/fuzz
mkdir -p "$out"
flags=(-std=c++20 -g -O1 -fno-omit-frame-pointer -fsanitize=fuzzer,address,undefined
       -fno-sanitize-recover=undefined -I. -IAssets)
sources=(
  fuzz/StringArrayFuzz.cpp
  Assets/CommonBase/PlayerPrefsX.cpp
  engine/device/Preferences.cpp
  engine/device/Base64.cpp
  engine/core/Log.cpp
  engine/core/Statics.cpp
)
clang++ "${flags[@]}" "${sources[@]}" -lfmt -o "$out/StringArrayFuzz"
echo "built $out/StringArrayFuzz"

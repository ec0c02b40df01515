#!/usr/bin/env bash
# Fuzzes the formula language (prepare, tokenize, both evaluation paths) with libFuzzer.
# Usage: scripts/fuzz-formula.sh [seconds] [extra libFuzzer flags...]   (default 600 seconds)
# Findings (crash-*, leak-*, timeout-*) are written to build-fuzz/formula/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-600}"
shift || true
out="$root/build-fuzz/formula"
corpus="$out/corpus"
mkdir -p "$corpus"

sources=(formula_arith.cpp tokenize_expression.cpp formula_compile.cpp evaluate_expression.cpp
         prepare_formula.cpp formula_error_message.cpp)
clang++ -std=c++20 -O1 -g -fno-omit-frame-pointer \
    -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I"$root" "$root/fuzz/formula_fuzz.cpp" "${sources[@]/#/$root/graph/}" \
    -o "$out/formula_fuzz"

# A few typed equations from the help pages start the corpus.
seed=0
for formula in "y=sin(x)" "y=sinh(x)" "x=9*cos(t)^3,y=9*sin(t)^3" "x=2*(t-sin(t)),y=2*(1-cos(t))" \
               "r=7*cos(2*θ)" "(x-1)^2+(y-2)^2=8^2" "x^2/16+y^2/9=1" "r^2=25*cos(2*s)" \
               "y=2*atanh(x*2)" "y=-x^2+2^-1*acosech(x)" "y=cint(x)+rnd(1)+asin(x/9)"; do
    printf '%s' "$formula" > "$corpus/seed-$seed"
    seed=$((seed + 1))
done

cd "$out"
exec ./formula_fuzz -max_total_time="$seconds" -max_len=512 -timeout=10 "$@" "$corpus"

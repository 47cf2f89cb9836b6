#!/usr/bin/env bash
# Golden harness: runs terval-batch over a matrix of projects and options and keeps every
# output (standard output, standard error, exit status; PDFs as pdftotext -layout text) in a
# folder, so that two binaries can be compared with diff -r.
#
#   bash scripts/golden.sh BATCH_BINARY OUT_DIR [PROJECT.qam ...]
#
# Without projects, the batch test data and the fuzz corpus's projects are used.
set -uo pipefail
bin=$(realpath "${1:?golden.sh: the terval-batch binary}")
out=${2:?golden.sh: the output folder}
shift 2
top=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -eq 0 ]; then
  set -- "$top"/tests/batch/data/*.qam "$top"/fuzz/corpus/{drained_two_layers,undrained_three_layers,vesic_with_option_block,custom_limit_state_keys}.qam
fi
mkdir -p "$out"
export LC_ALL=C.UTF-8 LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

methods=(terzaghi-strip terzaghi-square terzaghi-circular meyerhof brinch-hansen vesic ec7-annex-d)
loads=(vertical inclined inclined-b)
combos=(ntc2018 ntc2018-seismic ec7-da1 ec7-da1-2 ec7-da2 ec7-da3)
actions=("g1=600,0,0,0;q=300" "g1=750,60,40,600;g2=50;q=300,20;e=0,80,0,0" "g1=200,150,0,0")

# run NAME ARGS...: one run, its outputs under $out/NAME.*
run() {
  local name=$1
  shift
  "$bin" "$@" >"$out/$name.out" 2>"$out/$name.err"
  echo $? >"$out/$name.rc"
}

# pdf NAME ARGS...: one report, its text under $out/NAME.pdf.txt
pdf() {
  local name=$1
  shift
  rm -f "$tmp/r.pdf"
  "$bin" "$@" --pdf "$tmp/r.pdf" >"$out/$name.out" 2>"$out/$name.err"
  echo $? >"$out/$name.rc"
  if [ -f "$tmp/r.pdf" ]; then pdftotext -layout "$tmp/r.pdf" "$out/$name.pdf.txt"; fi
}

for project in "$@"; do
  p=$(basename "$project" .qam)
  # Layers: the count on line 19.
  layers=$(sed -n 19p "$project" | tr -dc '0-9')
  moduli=""
  for ((i = 1; i <= ${layers:-1}; i++)); do moduli+="$((10 + 5 * i)),0.3,;"; done
  moduli=${moduli%;}
  for m in "${methods[@]}"; do
    for w in --water-table --no-water-table; do
      for l in "${loads[@]}"; do
        for f in text csv json; do run "$p.$m.${w#--}.$l.$f" "$project" --method "$m" "$w" --load "$l" --format "$f"; done
      done
    done
    run "$p.$m.file.json" "$project" --method "$m" --format json
    for c in "${combos[@]}"; do
      for a in 0 1 2; do
        extra=()
        [ "$c" = ntc2018-seismic ] && extra=(--kh 0.1)
        for f in text csv json; do
          run "$p.$m.$c.a$a.$f" "$project" --method "$m" --limit-state "$c" --actions "${actions[$a]}" "${extra[@]}" --format "$f"
        done
      done
    done
    for f in text csv json; do
      run "$p.$m.settle.$f" "$project" --method "$m" --settlements --moduli "$moduli" --format "$f"
      run "$p.$m.settle-actions.$f" "$project" --method "$m" --settlements --moduli "$moduli" --service actions --actions "${actions[0]}" --format "$f"
    done
    pdf "$p.$m.report" "$project" --method "$m"
    pdf "$p.$m.report-ls" "$project" --method "$m" --limit-state ec7-da1 --actions "${actions[1]}"
    pdf "$p.$m.report-settle" "$project" --method "$m" --settlements --moduli "$moduli"
  done
done
echo "golden: $(ls "$out" | wc -l) files in $out"

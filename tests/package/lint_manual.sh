#!/bin/sh
# Lints the manual page with mandoc and with groff, whichever of them is
# installed; any message fails the test. Exits 77 (skipped) with neither.
page=$1
ran=0
failed=0
if command -v mandoc >/dev/null 2>&1; then
  ran=1
  echo "mandoc -T lint -W style $page"
  out=$(mandoc -T lint -W style "$page" 2>&1) || failed=1
  [ -z "$out" ] || { printf '%s\n' "$out"; failed=1; }
fi
if command -v groff >/dev/null 2>&1; then
  ran=1
  echo "groff -man -ww -z $page"
  out=$(groff -man -ww -z "$page" 2>&1) || failed=1
  [ -z "$out" ] || { printf '%s\n' "$out"; failed=1; }
fi
if [ "$ran" -eq 0 ]; then
  echo "neither mandoc nor groff is installed: the manual is not linted"
  exit 77
fi
exit "$failed"

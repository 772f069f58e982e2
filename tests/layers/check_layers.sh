#!/bin/sh
# Checks that every folder under src includes only the folders below it:
# console <- model <- ui <- cover <- search <- puzzles <- editor <- expert <- menu <- app, with
# the terminal backend on the console alone and included by app alone.
# Prints each wrong-way include and fails when there is one.
src=${1:?usage: check_layers.sh SRC_DIR}
order="console model ui cover search puzzles editor expert menu app"
rank() {
  i=0
  for layer in $order; do
    [ "$layer" = "$1" ] && { echo $i; return; }
    i=$((i + 1))
  done
  echo -1
}
status=0
for dir in "$src"/*/; do
  folder=$(basename "$dir")
  for file in "$dir"*.h "$dir"*.cpp; do
    [ -e "$file" ] || continue
    for used in $(sed -n 's|^#include "\([a-z_]*\)/.*|\1|p' "$file" | sort -u); do
      [ "$used" = "$folder" ] && continue
      [ -d "$src/$used" ] || continue
      if [ "$folder" = terminal ]; then
        ok=$([ "$used" = console ] && echo 1)
      elif [ "$used" = terminal ]; then
        ok=$([ "$folder" = app ] && echo 1)
      else
        ok=$([ "$(rank "$used")" -ge 0 ] && [ "$(rank "$used")" -lt "$(rank "$folder")" ] && echo 1)
      fi
      if [ -z "$ok" ]; then
        echo "${file#"$src"/} includes $used/, which is not below $folder"
        status=1
      fi
    done
  done
done
exit $status

#!/usr/bin/env bash
# Makes the Debian package from the built tree, then checks what it holds and
# declares, that the game unpacked from it answers --version and --help and
# is hardened, and that lintian (when installed) finds no error and no
# warning, and nothing on hardening even among its pedantic and
# informational tags.
# Arguments: the cpack program, the build's CPackConfig.cmake, a scratch
# folder (emptied first) and the project's version.
set -euo pipefail
cpack=$1 config=$2 scratch=$3 version=$4

rm -rf "$scratch"
mkdir -p "$scratch"
fail() { echo "FAIL: $*" >&2; exit 1; }

# A Makefile tree would have cpack build its "preinstall" target (the whole
# project) first; naming Ninja, which has no such step, keeps the package to
# what is already built.
if ! "$cpack" --config "$config" -G DEB -B "$scratch" -D CPACK_CMAKE_GENERATOR=Ninja \
    >"$scratch/cpack.log" 2>&1; then
  cat "$scratch/cpack.log"
  fail "cpack could not make the package"
fi
debs=("$scratch"/lumora_"$version"_*.deb)
[ -f "${debs[0]}" ] || { cat "$scratch/cpack.log"; fail "no lumora_${version}_*.deb made"; }
deb=${debs[0]}
echo "package: $deb"

[ "$(dpkg-deb -f "$deb" Package)" = lumora ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section"
# The libraries the game links must be declared, or dpkg -i would install a
# game that cannot start.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for lib in libc6 libncursesw6 libtinfo6 libstdc++6; do
  [[ ", $depends," == *", $lib "* || ", $depends," == *", $lib,"* ]] || fail "Depends lacks $lib"
done

dpkg-deb -x "$deb" "$scratch/root"
listing=$(cd "$scratch/root" && find . -type f -not -path './usr/share/games/lumora/boards/*' | sort)
expected=$(printf '%s\n' ./usr/games/lumora ./usr/share/doc/lumora/README.md \
  ./usr/share/doc/lumora/changelog.gz ./usr/share/doc/lumora/copyright \
  ./usr/share/man/man6/lumora.6.gz)
[ "$listing" = "$expected" ] || fail "files in the package:"$'\n'"$listing"
[ -x "$scratch/root/usr/games/lumora" ] || fail "usr/games/lumora is not executable"

game=$scratch/root/usr/games/lumora
out=$("$game" --version) || fail "--version exit status $?"
[ "$out" = "lumora $version" ] || fail "--version printed: $out"
out=$("$game" --help) || fail "--help exit status $?"
[[ "$out" == "Usage: lumora [--help | --version]"* ]] || fail "--help printed: $out"
# The board library comes with the game, and the unpacked game finds it.
[ -f "$scratch/root/usr/share/games/lumora/boards/6x10.txt" ] || fail "no board library in the package"
out=$("$game" --boards) || fail "--boards exit status $?"
[[ "$out" == *"6x10 "* ]] || fail "--boards printed: $out"
# Read whole before matching: a grep -q that stops at the first match can
# end zcat's write with SIGPIPE, which pipefail takes for a failure.
manual=$(zcat "$scratch/root/usr/share/man/man6/lumora.6.gz") || fail "the manual does not unpack"
grep -q "^\.TH LUMORA 6 .*\"Lumora $version\"" <<<"$manual" ||
  fail "the manual's title line does not name version $version"
changelog=$(zcat "$scratch/root/usr/share/doc/lumora/changelog.gz") || fail "the changelog does not unpack"
[[ "${changelog%%$'\n'*}" == "lumora ($version) "* ]] ||
  fail "the changelog's newest entry is not version $version"

# The game is built with the distribution's hardening: a position-independent
# executable, its relocations read-only after start (full RELRO: relro and
# bind-now), the stack protector and fortified library calls in use.
headers=$(readelf -W -h -l -d --dyn-syms "$game") || fail "readelf cannot read usr/games/lumora"
grep -q 'Type: *DYN' <<<"$headers" || fail "usr/games/lumora is not position-independent"
grep -q 'GNU_RELRO' <<<"$headers" || fail "usr/games/lumora has no RELRO segment"
grep -Eq '\(FLAGS\).*BIND_NOW|\(FLAGS_1\).*NOW' <<<"$headers" || fail "usr/games/lumora is not bound now"
grep -q ' __stack_chk_fail' <<<"$headers" || fail "usr/games/lumora has no stack protector"
grep -Eq ' __[a-z_]+_chk(@| |$)' <<<"$headers" || fail "usr/games/lumora calls no fortified function"
echo "hardening: PIE, full RELRO, stack protector, fortified calls"

# Debian's own checks: not one error or warning, and with every tag shown
# (--pedantic -I) none about hardening (the tags go to standard output;
# lintian's note on running as root goes to standard error).
if command -v lintian >/dev/null; then
  tags=$(lintian --fail-on error,warning "$deb") || fail "lintian:"$'\n'"$tags"
  [ -z "$tags" ] || fail "lintian:"$'\n'"$tags"
  echo "lintian: no errors, no warnings"
  tags=$(lintian --pedantic -I --fail-on none "$deb") || fail "lintian --pedantic -I:"$'\n'"$tags"
  if grep -q 'hardening' <<<"$tags"; then fail "lintian on hardening:"$'\n'"$tags"; fi
  echo "lintian --pedantic -I: nothing on hardening"
else
  echo "lintian not installed: Debian's checks skipped"
fi
echo "package checked"

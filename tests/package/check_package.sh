#!/usr/bin/env bash
# Makes the Debian package from the built tree, then checks what it holds and
# declares, and that the game unpacked from it answers --version and --help.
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
expected=$(printf '%s\n' ./usr/bin/lumora ./usr/share/doc/lumora/README.md \
  ./usr/share/man/man6/lumora.6)
[ "$listing" = "$expected" ] || fail "files in the package:"$'\n'"$listing"
[ -x "$scratch/root/usr/bin/lumora" ] || fail "usr/bin/lumora is not executable"

game=$scratch/root/usr/bin/lumora
out=$("$game" --version) || fail "--version exit status $?"
[ "$out" = "lumora $version" ] || fail "--version printed: $out"
out=$("$game" --help) || fail "--help exit status $?"
[[ "$out" == "Usage: lumora [--help | --version]"* ]] || fail "--help printed: $out"
# The board library comes with the game, and the unpacked game finds it.
[ -f "$scratch/root/usr/share/games/lumora/boards/6x10.txt" ] || fail "no board library in the package"
out=$("$game" --boards) || fail "--boards exit status $?"
[[ "$out" == *"6x10 "* ]] || fail "--boards printed: $out"
grep -q "^\.TH LUMORA 6 .*\"Lumora $version\"" "$scratch/root/usr/share/man/man6/lumora.6" ||
  fail "the manual's title line does not name version $version"
echo "package checked"

#!/usr/bin/env bash
# Installs the Debian packages that building and testing Lumora need, when
# they are missing and we are root. Safe to run again.
set -euo pipefail
# dpkg-dev gives the Debian package its Depends line (dpkg-shlibdeps);
# mandoc lints the manual page; lintian checks the package as Debian does;
# mold links the programs (CMakeLists.txt); clang, with its sanitizers'
# runtime, compiles the sanitized builds (scripts/test.sh).
packages=(g++ cmake ninja-build ccache make pkg-config libncurses-dev libgtest-dev libvterm-dev
  tmux locales dpkg-dev mandoc lintian mold clang libclang-rt-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages: ${missing[*]} (run as root or install them)" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

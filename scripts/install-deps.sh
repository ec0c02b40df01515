#!/usr/bin/env bash
# Installs the Debian packages Notavista needs to build, run and test.
# Arguments add the tools of `make check` (check: clang-format) and `make fuzz` (fuzz: clang with
# libFuzzer and its sanitizer runtimes).
# Quiet and quick when everything is already there.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-image-formats-plugins qt6-translations-l10n libgif-dev libxcb1-dev
  libxcb-xinput-dev libspng-dev libgraphicsmagick++1-dev
  fonts-ipafont fonts-liberation
  googletest libgtest-dev libbenchmark-dev libmuparser-dev
  xvfb xauth xdotool xclip imagemagick x11-utils
)
for group in "$@"; do
  case $group in
    check) packages+=(clang-format-14) ;;
    fuzz) packages+=(clang-14 libclang-rt-14-dev) ;;
    *) echo "install-deps.sh: unknown group '$group' (check, fuzz)" >&2; exit 2 ;;
  esac
done
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null

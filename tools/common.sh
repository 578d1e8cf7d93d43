# What ./play and ./test share. They source this from the top of the repository.

say() { printf '\033[1m%s\033[0m\n' "$*" >&2; }
die() { printf '%s\n' "$*" >&2; exit 1; }

# The packages that "play" or "test" needs.
packages_for() {
  if [ "$1" = play ]; then sed '/^\[test\]/,$d' tools/packages.txt; else cat tools/packages.txt; fi | grep '^[a-z]'
}

install_packages() {
  local package installed missing=()
  if ! command -v dpkg-query >/dev/null; then
    command -v clang++-19 >/dev/null && command -v cmake >/dev/null && return
    die "Please install your system's equivalents of these Debian packages, then run this again: $(packages_for "$1" | xargs)"
  fi

  installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
  for package in $(packages_for "$1"); do
    # Node.js often comes from elsewhere, and Debian's npm would replace it.
    [ "$package" = npm ] && command -v npm >/dev/null && continue
    grep -qxF "$package" <<<"$installed" || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return

  local as_root=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || die "Please run this as root first: apt-get install ${missing[*]}"
    as_root=(sudo)
  fi
  say "Installing ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" ||
    die "Those packages could not be installed. Skewer is built on Debian 12; elsewhere, install their equivalents."
}

install_pictures_and_fonts() {
  cmp -s package-lock.json node_modules/.installed && return
  say "Fetching the picture and font packages"
  npm ci --ignore-scripts --no-audit --no-fund
  cp package-lock.json node_modules/.installed
}

# build PRESET FOLDER
build() {
  if [ ! -f "$2/build.ninja" ]; then
    say "Building in $2/; the first time takes a few minutes"
    cmake --preset "$1" --log-level=WARNING
  fi
  # The largest files need over a gigabyte each to compile.
  local jobs
  jobs=$(awk -v cores="$(nproc)" '/^MemTotal/ { n = int($2 / 1200000); print (n < 1 ? 1 : n < cores ? n : cores) }' /proc/meminfo)
  ninja -C "$2" -j "$jobs"
}

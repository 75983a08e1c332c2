#!/usr/bin/env bash
# Installs, by Debian package name, everything Selvane needs to build, run and test.
# Add a package to the group it belongs to; the rest of the script needs no change.
set -euo pipefail
packages=(
  # compiler and build tools
  build-essential cmake ninja-build pkg-config
  # Qt 6 and what its CMake packages look for
  qt6-base-dev libgl-dev libxkbcommon-dev
  # CUPS: the library the jobs of installed printers go through, and the print server and its commands
  # that the printing tests start on a configuration of their own
  libcups2-dev cups-daemon cups-client
  # a printer found on the network, for the printing tests: an IPP printer (cups-ipp-utils) announced by
  # avahi on a D-Bus bus of the test's own, and the filter that readies a PDF for a driverless queue
  cups-ipp-utils avahi-daemon dbus-daemon cups-filters-core-drivers
  # databases, workbooks
  libsqlite3-dev sqlite3
  libxlsxwriter-dev libzip-dev libpugixml-dev libgsf-1-dev
  # Debian 13's xlsxwriter.pc requires minizip without its package depending on it
  libminizip-dev
  # tests and benchmarks; the C library's locale sources, from which the tests compile a German and a
  # Turkish desktop's locale
  libgtest-dev libgmock-dev libbenchmark-dev poppler-utils locales
  # fonts: the interface font (sans-serif), and the metric stand-ins for the fonts the printed sheets name
  fonts-dejavu-core fonts-liberation
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
((${#missing[@]})) || exit 0

# The command to run again once the packages are in: the one the user ran (scripts/build.sh, run.sh or
# test.sh pass it on), else this script.
again=${SELVANE_COMMAND:-bash $0}
again=${again% }
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  # sudo only when this user may use it: without a password, or after typing it at a terminal.
  if command -v sudo >/dev/null 2>&1 && { sudo -n true 2>/dev/null || { [ -t 0 ] && sudo -v; }; }; then
    sudo="sudo"
  else
    echo "Missing Debian packages: ${missing[*]}" >&2
    echo "Install them as root (or ask your administrator to), then run this again: $again" >&2
    echo "  apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
fi
$sudo apt-get update
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"

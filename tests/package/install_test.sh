#!/usr/bin/env bash
# cmake --install into a temporary root, then the checks of the package on that root.
# Usage: install_test.sh BUILD_DIR SOURCE_DIR VERSION
set -euo pipefail
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
cmake --install "$1" --prefix "$root/usr" >/dev/null
bash "$2/tests/package/package_test.sh" "$root" "$2" "$3"

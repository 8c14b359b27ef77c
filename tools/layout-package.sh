#!/usr/bin/env bash
# Lays out the package that users get from a built tree:
#   tools/layout-package.sh <build dir> <package dir>
# The layout itself is declared in CMake (tools/package/CMakeLists.txt), so
# every file comes from the build's own outputs. Files already in the package
# that the layout does not name (such as the stored account) are kept.
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 <build dir> <package dir>" >&2
  exit 2
fi
build=$1
package=$2

if [ ! -f "$build/cmake_install.cmake" ]; then
  echo "$0: $build is not a configured build folder" >&2
  exit 1
fi
mkdir -p "$package"
rm -f "$package/.entry"
cmake --install "$build" --prefix "$package" --component package > /dev/null

# A build configured before the layout existed installs nothing.
if [ ! -f "$package/.entry" ]; then
  echo "$0: $build lays out no package (reconfigure it with cmake)" >&2
  exit 1
fi

#!/usr/bin/env bash
# Sets up and builds, then runs the whole test suite.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
"$top/scripts/bootstrap.sh"
cd "$top/build"
ctest --output-on-failure -j "${CTEST_PARALLEL_LEVEL:-$(nproc)}"

#!/usr/bin/env bash
# Sets up and builds, then starts quarnel1 with the arguments given.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
"$top/scripts/bootstrap.sh"
exec "$top/build/bin/quarnel1" "$@"

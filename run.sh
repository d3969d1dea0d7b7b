#!/usr/bin/env bash
# Sets up, builds and starts one program from its own folder:  ./run.sh pellow
set -euo pipefail
program=${1:?usage: ./run.sh <program>   (pellow pellowone murrel sorvane freesorvane lattrix sekkor windral)}
top=$(cd "$(dirname "$0")" && pwd)
"$top/scripts/setup.sh" "$program"
cd "$top/build/bin/$program"
exec "./$program"

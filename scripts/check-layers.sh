#!/usr/bin/env bash
# Holds the includes of src/ to the layers the libraries are linked in (CMakeLists.txt):
#   values < logging < lattix < platform < debugpanel < game
# (platform stands on the values only), and keeps the battle's logic away from the picture: under
# src/sproutfall/scene/battle only the view classes (files named ...View...) and ui/ may include
# the display tree, the clip layer, the runtime or SDL. Prints every breach and fails if any.
set -uo pipefail
cd "$(dirname "$0")/../src"

status=0
breach() {
  echo "layer breach: $1"
  status=1
}

# check FOLDER ALLOWED-PREFIX...: every quoted include of a file under FOLDER starts with one of
# the prefixes.
check() {
  local folder=$1
  shift
  local pattern
  pattern=$(printf '%s|' "$@")
  pattern=${pattern%|}
  while IFS= read -r line; do
    breach "$line"
  done < <(grep -rnE '^\s*#\s*include\s+"' "$folder" --include='*.h' --include='*.cpp' |
    grep -vE "#\s*include\s+\"($pattern)")
}

check lattix/util 'lattix/util/'
check logging 'logging/' 'lattix/util/'
check lattix/core 'lattix/core/' 'lattix/util/' 'logging/'
check lattix/reproduce 'lattix/' 'logging/'
check platform 'platform/' 'lattix/util/' 'Version.h'
check debugpanel 'debugpanel/' 'platform/' 'lattix/' 'logging/'

if [ -d sproutfall/scene/battle ]; then
  while IFS= read -r line; do
    breach "battle logic reaches the picture: $line"
  done < <(grep -rnE '^\s*#\s*include\s*[<"](platform/(gpu|classic|runtime)/|SDL)' sproutfall/scene/battle \
    --include='*.h' --include='*.cpp' | grep -vE '^[^:]*(View)[^/:]*\.(h|cpp):|^[^:]*/ui/')
fi

exit $status

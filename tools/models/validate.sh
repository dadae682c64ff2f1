#!/bin/sh
# Checks every model in assets/models (or the folder given) with the glTF validator.
set -e
here="$(cd "$(dirname "$0")" && pwd)"
[ -d "$here/node_modules/gltf-validator" ] || (cd "$here" && npm ci --silent)
exec node "$here/validate.js" "$@"

#!/usr/bin/env bash
# Checks that the core's layers only include downward: a file of a layer may include its
# own layer's headers and those of the layers listed before it, nothing of a layer above
# and nothing of the front ends. Linking catches an upward call; this also catches an
# include that needs no linking (a constant, an inline function).
#   layers_check.sh SOURCE_ROOT
set -euo pipefail
cd "$1"
layers=(runtime scene transforms form record task session overview)
failed=0
for rank in "${!layers[@]}"; do
    layer=${layers[$rank]}
    allowed=("${layers[@]:0:$((rank + 1))}")
    while IFS=: read -r file line include; do
        folder=${include%%/*}
        ok=false
        for below in "${allowed[@]}"; do
            [ "$folder" = "$below" ] && ok=true
        done
        if ! $ok; then
            echo "$file:$line: the $layer layer includes \"$include\""
            failed=1
        fi
    done < <(grep -HnoE '^#include "[^"]+/[^"]+"' "$layer"/*.h "$layer"/*.cpp |
        sed -E 's/#include "([^"]+)"/\1/')
done
[ $failed = 0 ] && echo "the layers ${layers[*]} include only downward"
exit $failed

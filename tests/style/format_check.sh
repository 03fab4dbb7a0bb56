#!/usr/bin/env bash
# Checks that every C++ file of the source tree is formatted as .clang-format says:
#   format_check.sh SOURCE_ROOT
# Lists the files that are not, with the changes clang-format would make.
set -euo pipefail
cd "$1"
find . -type d \( -name .git -o -name 'build*' -o -name node_modules \) -prune -o \
    \( -name '*.cpp' -o -name '*.h' \) -type f -print0 |
    sort -z | xargs -0 clang-format --dry-run -Werror

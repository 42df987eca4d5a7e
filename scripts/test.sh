#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: in a normal
# build, and in a build with AddressSanitizer and UndefinedBehaviorSanitizer,
# where any report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh

echo "== normal build"
scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
ctest --test-dir build --output-on-failure --parallel "$(nproc)"

echo "== sanitizer build"
scripts/build.sh build-sanitize -DCMAKE_BUILD_TYPE=Debug -DQUARZEL_SANITIZE=ON -DQUARZEL_BENCH=OFF
ctest --test-dir build-sanitize --output-on-failure --parallel "$(nproc)"

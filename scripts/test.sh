#!/usr/bin/env bash
# Sets up the machine, builds everything and runs the whole test suite
# (GUI tests included, under a virtual X server).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
./scripts/build.sh dev
# The bundled server's media (tests start the server; generated once and cached).
./scripts/make-media.sh "$PWD/build/media"
# The key-value store is also checked under AddressSanitizer and UBSan.
./scripts/build.sh asan test_storage
export QT_QPA_PLATFORM=xcb
export LIBGL_ALWAYS_SOFTWARE=1
status=0
xvfb-run -a -s "-screen 0 1920x1080x24" ctest --test-dir build --output-on-failure -j 2 || status=$?
ASAN_OPTIONS=detect_leaks=0 ctest --test-dir build-asan --output-on-failure -R '^test_storage$' || status=$?
exit $status

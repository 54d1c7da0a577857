#!/usr/bin/env bash
# Sets up the machine, builds everything and runs the whole test suite
# (GUI tests included, under a virtual X server), then the fuzzers for a
# minute (FUZZ_SECONDS).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
./scripts/build.sh dev
# The bundled server's media (tests start the server; generated once and cached).
./scripts/make-media.sh "$PWD/build/media"
# The key-value store is also checked under AddressSanitizer and UBSan.
asan_store=0
if [ -f tests/storage/CMakeLists.txt ]; then
  ./scripts/build.sh asan test_storage
  asan_store=1
fi
export QT_QPA_PLATFORM=xcb
export LIBGL_ALWAYS_SOFTWARE=1
status=0
# Our QML, checked by qmllint against the built modules: a warning outside
# qmllint 6.4's known limitations (scripts/qmllint_check.py) fails the run.
rm -f build/app_qmllint.json
cmake --build build --target app_qmllint_json >/dev/null 2>&1 || true
python3 scripts/qmllint_check.py build/app_qmllint.json || status=$?
# The fast unit programs first, then those that start the bundled server or
# open windows.
xvfb-run -a -s "-screen 0 1920x1080x24" ctest --test-dir build --output-on-failure -j 2 -L unit || status=$?
xvfb-run -a -s "-screen 0 1920x1080x24" ctest --test-dir build --output-on-failure -j 2 -LE unit || status=$?
if [ $asan_store = 1 ]; then
  ASAN_OPTIONS=detect_leaks=0 ctest --test-dir build-asan --output-on-failure -R '^test_storage$' || status=$?
fi
# The readers of outside data under libFuzzer (clang, ASan + UBSan), side by
# side for a bounded time each (FUZZ_SECONDS, 0 skips them): a crash fails the run.
fuzz_seconds="${FUZZ_SECONDS:-60}"
if [ "$fuzz_seconds" -gt 0 ] && [ -f fuzz/CMakeLists.txt ]; then
  ./scripts/fuzz.sh "$fuzz_seconds" || status=1
fi
exit $status

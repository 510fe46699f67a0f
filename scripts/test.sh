#!/usr/bin/env bash
# Installs what is missing, builds every tree and runs every suite: the native suites
# under ASan/UBSan, the Windows suites under Wine side by side (each on its own X display
# and in its own clone of the Wine prefix, tests/win32/wine_suite.sh), and a bounded fuzz run.
set -uo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh" || exit 1
"$here/scripts/build.sh" native win32 fuzz || exit 1

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
status=0

echo "== native suites"
ctest --test-dir "$here/build/native" --output-on-failure -j "$(nproc)" 2>&1 | tee "$logs/native"
[ "${PIPESTATUS[0]}" -eq 0 ] || status=1

echo "== Windows suites (Wine, Xvfb)"
# The suites mostly wait on Wine and the printer, not on a processor: at least eight at once.
jobs=$(nproc)
[ "$jobs" -lt 8 ] && jobs=8
ctest --test-dir "$here/build/win32" --output-on-failure -j "$jobs" 2>&1 | tee "$logs/win32"
[ "${PIPESTATUS[0]}" -eq 0 ] || status=1

echo "== fuzz runs"
"$here/scripts/fuzz.sh" 2>&1 | tee "$logs/fuzz"
[ "${PIPESTATUS[0]}" -eq 0 ] || status=1

# One closing line over all suites: ctest counts executables, the fuzz runs count one each.
passed=0 failed=0
for log in "$logs/native" "$logs/win32"; do
  line=$(grep -E 'tests passed, [0-9]+ tests failed out of [0-9]+' "$log" | tail -1)
  if [ -z "$line" ]; then failed=$((failed + 1)); continue; fi
  f=$(sed -E 's/.* ([0-9]+) tests failed out of ([0-9]+).*/\1/' <<<"$line")
  t=$(sed -E 's/.* ([0-9]+) tests failed out of ([0-9]+).*/\2/' <<<"$line")
  passed=$((passed + t - f)); failed=$((failed + f))
done
passed=$((passed + $(grep -c ': .*no fault' "$logs/fuzz" || true)))
failed=$((failed + $(grep -c ': FAILED' "$logs/fuzz" || true)))
[ $status -ne 0 ] && [ $failed -eq 0 ] && failed=1
echo "suites: $passed passed, $failed failed"
exit $status

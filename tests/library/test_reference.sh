#!/bin/sh
# Builds the API reference of the published headers and fails on any warning
# of Doxygen's. Usage: test_reference.sh BUILD_DIR
set -eu

build=$(cd "$1" && pwd)
reference=$build/reference

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

rm -f "$reference/warnings.log"
cmake --build "$build" --target setup-reference >"$build/reference.log" 2>&1 \
    || { cat "$build/reference.log"; fail "building the reference"; }
if grep -i "warning" "$build/reference.log"; then
    fail "Doxygen warns"
fi
[ -f "$reference/warnings.log" ] || fail "Doxygen wrote no warnings log"
if [ -s "$reference/warnings.log" ]; then
    cat "$reference/warnings.log"
    fail "Doxygen warns about the published headers"
fi
# The headers' own words reach the pages.
grep -q "follows every change of" "$reference/html/classPopupHint.html" || fail "no description of PopupHint::Follow"
grep -q "SetupCtrls::Advisor" "$reference/html/index.html" || fail "the main page is not the reference's own"
for told in "Technical Support" bSeries PopupPinned cxx_std_20; do
    grep -q "$told" "$reference/html/index.html" || fail "the main page does not tell of $told"
done
echo "PASS"

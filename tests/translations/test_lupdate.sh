#!/bin/sh
# lupdate over the tree finds every text translated: no new (unfinished)
# entry, and none that the sources no longer have (vanished or obsolete).
# Run on copies, so that the tree's .ts files stay as they are.
set -eu
lupdate=$1
source_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$source_dir"/assets/translations/*.ts "$work"/
cd "$source_dir"
"$lupdate" -silent -locations none app components advisor platform richtext -ts "$work"/*.ts
status=0
for ts in "$work"/*.ts; do
    if grep -n -E 'type="(unfinished|vanished|obsolete)"' "$ts"; then
        echo "$(basename "$ts"): entries above are not finished" >&2
        status=1
    fi
    # Every placeholder of a source is kept in its translation.
    python3 - "$ts" <<'PY' || status=1
import re, sys, xml.etree.ElementTree as ET
bad = 0
for message in ET.parse(sys.argv[1]).getroot().iter("message"):
    source = message.findtext("source")
    translation = message.findtext("translation") or ""
    if sorted(set(re.findall(r"%\d", source))) != sorted(set(re.findall(r"%\d", translation))):
        print(f"{sys.argv[1]}: placeholders differ: {source!r} -> {translation!r}")
        bad = 1
sys.exit(bad)
PY
done
exit $status

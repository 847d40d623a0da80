#!/bin/sh
# Installs the build into a staging folder and checks the desktop integration
# with the validators the desktops themselves trust, then builds the Debian
# packages (the program's and the libraries' -dev package) and lets lintian
# judge them.
# Usage: test_install.sh BUILD_DIR
# Exits 77 (skipped) when a validator is not installed; scripts/install-deps.sh
# installs them all.
set -eu

build=$(cd "$1" && pwd)
id=com.quenlor.DQ8800Setup
package=dq8800-setup
dev_package=libsetupctrls-dev
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
stage=$work/stage
missing=""

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

have() {
    command -v "$1" >/dev/null 2>&1 || { missing="$missing $1"; return 1; }
}

DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null
share=$stage/usr/share

for file in \
    usr/bin/$package \
    usr/share/applications/$id.desktop \
    usr/share/metainfo/$id.metainfo.xml \
    usr/share/icons/hicolor/scalable/apps/$id.svg \
    usr/share/man/man1/$package.1.gz \
    usr/share/doc/$package/copyright \
    usr/share/doc/$package/changelog.Debian.gz; do
    [ -f "$stage/$file" ] || fail "not installed: /$file"
done

# The printing module, where the program looks for it beside its own folder.
find "$stage/usr" -path '*/dq8800-setup/dq8800-setup-print.so' | grep -q . || fail "not installed: the printing module"

# Each PNG is as large as the folder it sits in says (width and height are
# the big-endian words at bytes 16 and 20).
for size in 16 24 32 48 64 128 256; do
    png=$share/icons/hicolor/${size}x${size}/apps/$id.png
    [ -f "$png" ] || fail "no ${size}px icon"
    dimensions=$(od -An -tu1 -j16 -N8 "$png" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }')
    [ "$dimensions" = "${size}x${size}" ] || fail "${size}px icon is $dimensions"
done

desktop=$share/applications/$id.desktop
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry names another icon"
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ -x "$stage/usr/bin/$exec_name" ] || fail "the desktop entry starts $exec_name, which is not installed"
grep -q "<id>$id</id>" "$share/metainfo/$id.metainfo.xml" || fail "the metainfo file has another id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$share/metainfo/$id.metainfo.xml" \
    || fail "the metainfo file launches another desktop entry"
gzip -t "$share/man/man1/$package.1.gz" || fail "the manual page is no gzip file"

if have desktop-file-validate; then
    desktop-file-validate "$desktop" || fail "desktop-file-validate"
fi
if have appstreamcli; then
    appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"
fi

if have cpack && have dpkg-shlibdeps && have dpkg-deb && have lintian; then
    cpack --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 \
        || { cat "$work/cpack.log"; fail "cpack"; }
    deb=$(ls "$work"/package/${package}_*.deb)
    dev_deb=$(ls "$work"/package/${dev_package}_*.deb) || fail "no $dev_package package"
    depends=$(dpkg-deb -f "$deb" Depends)
    echo "Depends: $depends"
    echo "$depends" | grep -q libqt6widgets6 || fail "the package does not depend on the Qt widgets library"
    echo "$depends" | grep -q fonts-wine || fail "the package does not depend on the faces of fonts-wine"
    echo "$depends" | grep -q libqt6printsupport6 || fail "the package does not depend on Qt's print support"
    dpkg-deb -c "$deb" >"$work/contents"
    grep -q "./usr/share/doc/$package/changelog.Debian.gz" "$work/contents" || fail "no changelog in the package"
    # Stripped: no debugging sections left in the program.
    dpkg-deb -x "$deb" "$work/unpacked"
    if have readelf; then
        readelf -S "$work/unpacked/usr/bin/$package" | grep -q '\.debug_info' && fail "the program is not stripped"
    fi

    # The libraries, headers and packages for hosts, and nothing of the program.
    dpkg-deb -c "$dev_deb" | awk '{ print $6 }' >"$work/dev-contents"
    for file in libSetupCtrls.a libSetupCtrlsPlatform.a libSetupCtrlsRichText.a libSetupCtrlsDriver.a libSetupCtrlsAdvisor.a \
        cmake/SetupCtrls/SetupCtrlsConfig.cmake cmake/SetupCtrls/SetupCtrlsConfigVersion.cmake \
        cmake/SetupCtrls/SetupCtrlsTargets.cmake pkgconfig/setupctrls.pc; do
        grep -q "^\./usr/lib/.*/$file\$" "$work/dev-contents" || fail "$dev_package lacks $file"
    done
    for header in SetupCtrls.h SetupAdvisor.h tapplication.h llqldevdrv.h conflicthints.h popuphint.h; do
        grep -qx "./usr/include/SetupCtrls/$header" "$work/dev-contents" || fail "$dev_package lacks $header"
    done
    grep -q "^\./usr/bin/" "$work/dev-contents" && fail "$dev_package holds the program"
    grep -qE "^\./usr/(include|lib)/" "$work/contents" && fail "$package holds files of $dev_package"
    dpkg-deb -f "$dev_deb" Depends | grep -q qt6-base-dev || fail "$dev_package does not depend on Qt's development files"
    # Static libraries without debugging sections, as Debian ships them.
    dpkg-deb -x "$dev_deb" "$work/dev-unpacked"
    if have readelf; then
        readelf -S "$work"/dev-unpacked/usr/lib/*/libSetupCtrls.a | grep -q '\.debug_info' \
            && fail "the static libraries are not stripped"
    fi

    lintian --tag-display-limit 0 "$deb" "$dev_deb" >"$work/lintian.log" 2>&1 || true
    cat "$work/lintian.log"
    grep -q '^E:' "$work/lintian.log" && fail "lintian reports errors"
    grep -q "^[EW]: $dev_package" "$work/lintian.log" && fail "lintian warns about $dev_package"
fi

if [ -n "$missing" ]; then
    echo "SKIP: not installed:$missing"
    exit 77
fi
echo "PASS"

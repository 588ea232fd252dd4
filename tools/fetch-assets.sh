#!/usr/bin/env bash
# Fetches the pinned npm packages that hold the program's fonts and icon artwork, checks
# each against its recorded integrity, and builds the embedded font files in OUTDIR.
# Usage: tools/fetch-assets.sh OUTDIR
set -euo pipefail
out="$1"
here="$(cd "$(dirname "$0")" && pwd)"
mkdir -p "$out/npm" "$out/fonts"

# name@version, the registry's sha512 integrity of its tarball and, optionally, the only
# files to unpack from it (paths inside the package).
packages=(
    "@fontsource/michroma@5.3.0 sha512-9sbGD7ek1hGvq0TmgNPFbuI3k7qwXVdZ+zCDsTHDGRIQqfYrpYWwEYcwH2fzOtvn8uiGqzAoJ72vuFE3v/hDdg=="
    "@fontsource/doto@5.3.0 sha512-LTsUEUijHxf/0XmRGF8CiS8GyMuSKQSfX5XzzFYjTzWZSG8yPi0p+OV1D3Z4Ra7AfTYZ+Wzra1waw+j/bJBBCw=="
    "lucide-static@0.468.0 sha512-JvpWui2umxRyEVMoETfMzb+qKqibV/sdoqJbKmW1JLdkuhXluJKoO6NqCbvCK/vAbUuH5bTEFD4T6uECsrNcnA=="
    "@fluentui/svg-icons@1.1.343 sha512-+rlKFnM2MkAg2G0qMD3BM/K3jC+Jc+VAKgxE7x9cpCPDDNpwKaOSD0DntUkVXrZGOjBvfmID0DoRslsXbC8X5Q== package.json icons/home_24_regular.svg icons/pulse_square_24_regular.svg icons/data_area_24_regular.svg icons/info_24_regular.svg icons/play_24_regular.svg icons/people_24_regular.svg icons/wrench_24_regular.svg icons/settings_24_regular.svg icons/navigation_24_regular.svg icons/arrow_clockwise_24_regular.svg icons/checkmark_16_regular.svg"
)

integrity_of() {
    printf 'sha512-%s' "$(openssl dgst -sha512 -binary "$1" | base64 -w0)"
}

for entry in "${packages[@]}"; do
    read -r spec want members <<<"$entry"
    name="${spec%@*}"
    version="${spec##*@}"
    tarball="$out/npm/$(echo "${name#@}" | tr / -)-$version.tgz"
    if [ ! -f "$tarball" ] || [ "$(integrity_of "$tarball")" != "$want" ]; then
        rm -f "$tarball"
        (cd "$out/npm" && npm pack --silent "$spec" >/dev/null)
    fi
    got="$(integrity_of "$tarball")"
    if [ "$got" != "$want" ]; then
        rm -f "$tarball"
        echo "fetch-assets: $spec failed its integrity check ($got)" >&2
        exit 1
    fi
    dir="$out/npm/$(echo "${name#@}" | tr / -)"
    rm -rf "$dir" && mkdir -p "$dir"
    if [ -n "${members:-}" ]; then
        # shellcheck disable=SC2086
        tar xzf "$tarball" -C "$dir" --strip-components=1 $(printf 'package/%s ' $members)
    else
        tar xzf "$tarball" -C "$dir" --strip-components=1
    fi
done

/usr/bin/python3 "$here/make-fonts.py" "$out"
cp "$out/npm/lucide-static/icons/activity.svg" "$out/app-icon.svg"
mkdir -p "$out/icons"
cp "$out"/npm/fluentui-svg-icons/icons/*.svg "$out/icons/"
# The check box mark is drawn on the accent colour, so it is filled white.
sed 's/<svg /<svg fill="#FFFFFF" /' "$out/npm/fluentui-svg-icons/icons/checkmark_16_regular.svg" \
    >"$out/icons/checkmark.svg"

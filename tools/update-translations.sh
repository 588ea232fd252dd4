#!/bin/sh
# Brings the eight catalogues in resources/i18n up to date with the texts in the sources: new
# texts arrive unfinished, texts no longer in the sources are dropped. Run it after adding or
# changing a user-visible text, then translate the unfinished entries (Qt Linguist opens the
# .ts files); the build turns the catalogues into the embedded .qm files.
set -eu
cd "$(dirname "$0")/.."
LUPDATE=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
set --
for locale in cs de en es fr nl zh_CN zh_TW; do
    set -- "$@" "resources/i18n/kavo_$locale.ts"
done
# -I . lets lupdate resolve the classes that declare their Qt translation context.
exec "$LUPDATE" -I . -recursive host/linux_client -locations relative -no-obsolete -ts "$@"

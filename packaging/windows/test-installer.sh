#!/bin/sh
# Installs the Windows installer silently (/S) into a fresh Wine prefix,
# checks that the programs, the help file, the Start-menu entry and the
# uninstall entry are where the installer puts them, then runs the
# uninstaller silently and checks that they are gone.
#   test-installer.sh <installer.exe> <work folder>
set -eu
installer=$1 work=$2

rm -rf "$work"
mkdir -p "$work"
work=$(cd "$work" && pwd)  # Wine takes only an absolute prefix
export WINEPREFIX="$work/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
drive="$WINEPREFIX/drive_c"
folder="$drive/Program Files/Tavrimo"
menu="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Tavrimo"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tavrimo'

status=0
expect() {  # description, then a test command
  what=$1
  shift
  if "$@"; then printf "  ok: %s\n" "$what"; else printf "  FAILED: %s\n" "$what"; status=1; fi
}
registered() { wine reg query "$uninstall_key" /v UninstallString >/dev/null 2>&1; }
not_registered() { ! registered; }

echo "== installing $(basename "$installer") with /S"
wine "$installer" /S
wineserver -w
for file in tavrimo.exe tavrimo-help.exe TAVRIMO.HLP Uninstall.exe; do
  expect "C:\\Program Files\\Tavrimo\\$file" test -f "$folder/$file"
done
expect "Start menu: Tavrimo\\Tavrimo.lnk" test -f "$menu/Tavrimo.lnk"
expect "Start menu: Tavrimo\\Uninstall.lnk" test -f "$menu/Uninstall.lnk"
expect "registered for uninstalling" registered

echo "== uninstalling with /S"
wine "$folder/Uninstall.exe" /S
wineserver -w  # the uninstaller runs on from a copy of itself
expect "the install folder is gone" test ! -e "$folder"
expect "the Start-menu folder is gone" test ! -e "$menu"
expect "no longer registered" not_registered
exit $status

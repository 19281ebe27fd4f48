#!/bin/sh
# Writes (add) or removes (delete) the registry keys that registry_test
# reads, with Wine's own reg tool, as another program would have left them.
#   registry_keys.sh add|delete <folder of MSINFO32.EXE> <command that runs wine>...
set -eu
action=$1 sysinfo_dir=$2
shift 2
# reg takes its arguments in the locale's encoding: UTF-8 keeps "ö" intact.
export LC_ALL=C.UTF-8

key='HKLM\SOFTWARE\Tavrimo Test'
location2='HKLM\SOFTWARE\Microsoft\Shared Tools Location'

if [ "$action" = delete ]; then
  "$@" reg delete "$key" /f >/dev/null 2>&1 || true
  "$@" reg delete 'HKCU\SOFTWARE\Tavrimo Test' /f >/dev/null 2>&1 || true
  "$@" reg delete "$location2" /v MSINFO /f >/dev/null 2>&1 || true
  exit 0
fi

add() { "$@" >/dev/null || { echo "registry_keys.sh: could not write $*" >&2; exit 1; }; }
long1023=$(printf '%1023s' '' | tr ' ' x)
long1024=$(printf '%1024s' '' | tr ' ' x)
add "$@" reg add "$key" /v Text /t REG_SZ /d 'C:\Program Files\Tavrimo\tavrimo.exe' /f
add "$@" reg add "$key" /v Accented /t REG_SZ /d 'Wölf ^1Red' /f
add "$@" reg add "$key" /v Empty /t REG_SZ /d '' /f
add "$@" reg add "$key" /v Number /t REG_DWORD /d 256 /f
add "$@" reg add "$key" /v Binary /t REG_BINARY /d 414243 /f
add "$@" reg add "$key" /v Expandable /t REG_EXPAND_SZ /d '%SystemRoot%\system32' /f
add "$@" reg add "$key" /v Fills1024 /t REG_SZ /d "$long1023" /f
add "$@" reg add "$key" /v Over1024 /t REG_SZ /d "$long1024" /f
add "$@" reg add 'HKCU\SOFTWARE\Tavrimo Test' /v Text /t REG_SZ /d 'per user' /f
add "$@" reg add "$location2" /v MSINFO /t REG_SZ /d "$sysinfo_dir" /f

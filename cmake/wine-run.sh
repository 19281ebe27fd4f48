#!/bin/sh
# Runs a program of the Windows build under Wine, in the prefix given by
# WINEPREFIX. Wine hands a program the QT_* variables only in their
# WINE-prefixed form (WINEQT_QPA_PLATFORM...), so those set for a test are
# passed on that way. Offscreen, Qt reads its fonts from a folder: Wine's
# own, which hold MS Sans Serif.
for name in $(env | sed -n 's/^\(QT_[A-Za-z0-9_]*\)=.*/\1/p'); do
  eval "export WINE$name=\"\$$name\""
done
export WINEQT_QPA_FONTDIR="${WINEQT_QPA_FONTDIR:-Z:\\usr\\share\\wine\\fonts}"
export WINEQT_FORCE_STDERR_LOGGING="${WINEQT_FORCE_STDERR_LOGGING:-1}"
exec wine "$@"

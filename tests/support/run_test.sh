#!/usr/bin/env bash
# run_test.sh <offscreen|xvfb> <test program> [args...]
# Gives the test a home and a runtime folder of its own and removes them afterwards.
set -u
mode=$1; shift
scratch=$(mktemp -d "${TMPDIR:-/tmp}/vorlix-test.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/home" "$scratch/run" "$scratch/user"
chmod 700 "$scratch/run"
export VORLIX_HOME="$scratch/home"
export XDG_RUNTIME_DIR="$scratch/run"
# The user's own files are out of reach too: Qt's file dialogs keep their history in the config
# folder, and what the desktop components a test starts keep goes under data and cache.
export HOME="$scratch/user"
export XDG_CONFIG_HOME="$scratch/user/.config"
export XDG_DATA_HOME="$scratch/user/.local/share"
export XDG_CACHE_HOME="$scratch/user/.cache"
export QT_LOGGING_RULES="${QT_LOGGING_RULES:-qt.qpa.*=false}"
if [ "$mode" = xvfb ]; then
    unset QT_QPA_PLATFORM
    # VORLIX_XVFB_SCREEN picks another screen size (for placement tests).
    exec_cmd=(xvfb-run -a -s "-screen 0 ${VORLIX_XVFB_SCREEN:-1920x1080x24} -nolisten tcp" "$@")
else
    export QT_QPA_PLATFORM=offscreen
    exec_cmd=("$@")
fi
"${exec_cmd[@]}"

#!/usr/bin/env bash
# keeps_home.sh <runner> <mode> <test program> [args...]
# Runs a test through the runner with a folder of its own standing for the user's home, and
# fails when the test left anything in it.
set -u
runner=$1; shift
home=$(mktemp -d "${TMPDIR:-/tmp}/vorlix-home.XXXXXX")
trap 'rm -rf "$home"' EXIT
env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME HOME="$home" "$runner" "$@" || exit 1
left=$(find "$home" -mindepth 1)
if [ -n "$left" ]; then
    echo "the test wrote into the home:"
    echo "$left"
    exit 1
fi

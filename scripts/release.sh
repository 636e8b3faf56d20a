# shellcheck shell=bash
# SPDX-License-Identifier: MIT
# What differs between the Debian releases Pelorin is built on, sourced by
# scripts/setup and by the scripts that call the LLVM tools it installs.
#
#   debian_release    the release's major version (12, 13), from os-release
#   llvm_version      the LLVM whose clang-format, clang-tidy and sanitizer
#                     runtime setup installs there: the one clang itself
#                     comes from, so that the fuzz targets find their runtime
#   llvm_tool NAME    the path of that LLVM's NAME (clang-format, ...), or
#                     nothing and a failure when it is not installed
#
# A release not listed takes the newest one's names: a Debian testing root
# usually has them too.

debian_release=$(
    # shellcheck disable=SC1091 # the running system's, not ours
    . /etc/os-release 2>/dev/null
    case ${VERSION_CODENAME:-} in
        bookworm) echo 12 ;;
        trixie) echo 13 ;;
        *) echo "${VERSION_ID:-13}" ;;
    esac
)

case $debian_release in
    12) llvm_version=14 ;;
    *) llvm_version=19 ;;
esac

llvm_tool() {
    command -v "$1-$llvm_version" || command -v "/usr/lib/llvm-$llvm_version/bin/$1"
}

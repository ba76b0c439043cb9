#!/usr/bin/env bash
# Installs the Debian packages that Vastholm needs, if any are missing.
#   tools/deps.sh build   what configuring, building and running the release game needs (the release
#                         configure takes in the tools too, so their libraries belong here)
#   tools/deps.sh test    that, plus what the test suite, fuzzing and benchmarks need
#   tools/deps.sh content what regenerating the shipped art and music needs (tools/make_art.py,
#                         tools/sounds/make_music.py); never needed to build, run or test
# Installs through apt-get when running as root or with sudo; otherwise prints the command to run.
set -euo pipefail

BUILD_PACKAGES=(
    cmake ninja-build g++ pkg-config
    libcurl4-openssl-dev nlohmann-json3-dev libcpp-httplib-dev
    libcairo2-dev libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev libvorbis-dev libasound2-dev fonts-dejavu-core fonts-comfortaa
    python3
)
TEST_PACKAGES=(
    libgtest-dev libgmock-dev libbenchmark-dev
    clang-14 libclang-rt-14-dev
    mono-mcs mono-runtime libmono-system-runtime-serialization4.0-cil
    xvfb xauth
    locales
)
CONTENT_PACKAGES=(
    python3 librsvg2-bin
    python3-mido fluidsynth fluid-soundfont-gm vorbis-tools
)

mode="${1:-build}"
wanted=("${BUILD_PACKAGES[@]}")
if [[ "$mode" == "test" ]]; then wanted+=("${TEST_PACKAGES[@]}"); fi
if [[ "$mode" == "content" ]]; then wanted=("${CONTENT_PACKAGES[@]}"); fi

missing=()
for package in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

# Another apt-get or an unattended upgrade may hold the dpkg lock; wait for it rather than fail.
lock_wait=(-o DPkg::Lock::Timeout=600)
command=(apt-get "${lock_wait[@]}" install -y --no-install-recommends "${missing[@]}")
if [[ $(id -u) -eq 0 ]]; then
    sudo_cmd=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    sudo_cmd=(sudo)
else
    echo "Missing packages: ${missing[*]}" >&2
    echo "Install them with:  sudo apt-get update && sudo ${command[*]}" >&2
    exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get "${lock_wait[@]}" update -qq
"${sudo_cmd[@]}" "${command[@]}"

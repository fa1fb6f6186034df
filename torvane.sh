#!/usr/bin/env bash
# Installs what the game needs on Debian, builds it, then plays or tests.
#   ./torvane.sh play   build a release build and start the game
#   ./torvane.sh test   build and run the whole test suite (also under sanitizers)
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(build-essential cmake pkg-config git
          libglfw3-dev libopenal-dev liblodepng-dev libvorbis-dev
          libgl1-mesa-dev libgl1-mesa-dri
          libgtest-dev libbenchmark-dev xvfb xauth xdotool)

install_missing() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    echo "Installing: ${missing[*]}"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
}

jobs=$(nproc 2>/dev/null || echo 2)

build() { # folder, extra cmake arguments...
    local dir=$1; shift
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release "$@"
    cmake --build "$dir" -j "$jobs"
}

case "${1:-}" in
play)
    install_missing
    build build -DTORVANE_TESTS=OFF -DTORVANE_BENCH=OFF
    exec ./build/torvane
    ;;
test)
    install_missing
    build build -DTORVANE_WERROR=ON
    (cd build && ALSOFT_DRIVERS=null xvfb-run -a -s "-screen 0 1280x1024x24" \
        ctest -j "$jobs" --output-on-failure)
    # The file readers, the image loader, the sound loader and the HTTP client
    # again under AddressSanitizer and UndefinedBehaviorSanitizer. The data
    # folder's own checks run the generator, which reads nothing from outside
    # and takes minutes in a sanitizer build: they run in the build above only.
    build build-asan -DCMAKE_BUILD_TYPE=Debug -DTORVANE_SANITIZE=ON -DTORVANE_BENCH=OFF
    (cd build-asan && ALSOFT_DRIVERS=null ASAN_OPTIONS=detect_leaks=0 \
        ctest -j "$jobs" -L unit -E "^DataFolder\\." --output-on-failure)
    ;;
*)
    echo "usage: $0 play|test" >&2
    exit 2
    ;;
esac

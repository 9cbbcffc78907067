#!/usr/bin/env bash
# Installs the Debian packages the build, the window and the tests need, when missing.
set -euo pipefail
packages=(cmake g++ libgtest-dev libbenchmark-dev qt6-base-dev fonts-liberation
          xvfb xauth xdotool xclip x11-apps python3 clang libclang-rt-14-dev locales)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
fi
# A comma-decimal locale, so the tests can show that number texts ignore the process locale.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  localedef -i de_DE -f UTF-8 de_DE.UTF-8 || echo "no de_DE locale: the locale test will be skipped"
fi

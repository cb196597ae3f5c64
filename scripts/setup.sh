# Shared by scripts/run and scripts/test: installs the Debian packages the build needs.
# Source it; it defines ikt_require and ikt_root.

ikt_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Packages every build needs: compiler, build tools, GoogleTest, clang-format for the style
# check, Qt 6 Widgets (with Qt Test and the offscreen platform the widget tests run on),
# fontconfig for the form layer's faces, and Google Benchmark and Xlib for the benchmarks, which
# build with the project (Xlib's headers bring xcb's, which the form layer uses too).
IKT_BUILD_PACKAGES=(g++ cmake make libgtest-dev clang-format qt6-base-dev libfontconfig-dev
                    libbenchmark-dev libx11-dev)

# Faces the window is drawn with: Tahoma (installed outside fontconfig's folders; the build tree
# and the package link it into a font folder of the program's own, which the program adds
# through fontconfig) and the narrow face it falls back to where Tahoma is missing.
IKT_FONT_PACKAGES=(fonts-wine fonts-liberation)

# The toolkit's own texts (a memo's context menu, standard buttons) in Hungarian.
IKT_TRANSLATION_PACKAGES=(qt6-translations-l10n)

# The spelling check of the question bank: hunspell with the Hungarian dictionary.
IKT_SPELLING_PACKAGES=(hunspell hunspell-hu)

# The end-to-end tests: a private X server, real input events, screenshots, sped-up time, a
# session bus with the accessibility bus, and Python's X and accessibility clients.
IKT_E2E_PACKAGES=(xvfb xdotool imagemagick faketime dbus-x11 at-spi2-core python3-pyatspi
                  python3-xlib procps)

# The screen reader test: Orca, the speech server it speaks through, the locales' sources to build
# the Hungarian locale Orca speaks in, and a window manager to run it under too.
IKT_SCREEN_READER_PACKAGES=(orca speech-dispatcher locales openbox)

# Checking and making the package: the desktop entry and AppStream validators, dpkg-shlibdeps.
IKT_PACKAGING_PACKAGES=(desktop-file-utils appstream dpkg-dev)

# The second and third builds and the memory check: Clang and valgrind.
IKT_CHECK_PACKAGES=(clang valgrind)

# The Windows build: the MinGW-w64 cross compiler (posix threads) and its binutils, GoogleTest's
# sources to build it for Windows, Wine (64-bit) to run the cross-built tests, NSIS for the
# installer and unzip to try the zip.
IKT_WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 googletest wine64 wine
                      nsis unzip)

# The 32-bit Windows build beside it: the i686 cross compiler and its binutils, and Wine's 32-bit
# side, which is a package of the i386 architecture (see ikt_require_i386).
IKT_WINDOWS_X86_PACKAGES=(g++-mingw-w64-i686-posix binutils-mingw-w64-i686)
IKT_WINDOWS_X86_I386_PACKAGES=(wine32)

# The web build: Debian's Emscripten (with its clang, binaryen and Node), woff2 to make the web
# fonts of fonts-wine's faces, and Chromium for the browser tests; npm installs their Node packages
# (see ikt_require_web_npm). A Node from outside Debian brings its own npm, which Debian's npm
# package would conflict with, so that is installed only when there is none.
IKT_WEB_PACKAGES=(emscripten nodejs woff2 fonts-wine chromium)
IKT_WEB_NPM_PACKAGES=(npm)

# ikt_as_root COMMAND...: runs it as root, through sudo when not root already.
ikt_as_root() {
    if [ "$(id -u)" -ne 0 ]; then sudo "$@"; else "$@"; fi
}

# ikt_require PACKAGE...: installs those of the packages that are missing, and says which.
ikt_require() {
    local missing=() pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing from Debian: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    ikt_as_root apt-get update -qq
    ikt_as_root apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# ikt_require_i386 PACKAGE...: as ikt_require, for packages of the i386 architecture. dpkg is told
# of that architecture first, once; ikt_require then reads the package lists anew before it
# installs, so that apt knows the i386 packages.
ikt_require_i386() {
    if [ "$(dpkg --print-architecture)" != i386 ] &&
        ! dpkg --print-foreign-architectures | grep -qx i386; then
        echo "Adding the i386 architecture to dpkg (dpkg --add-architecture i386)"
        ikt_as_root dpkg --add-architecture i386
    fi
    ikt_require "${@/%/:i386}"
}

# ikt_require_web: the web build's Debian packages, then the browser tests' Node packages
# (puppeteer-core, axe-core) as tests/web/package-lock.json pins them, into tests/web/node_modules.
# puppeteer-core drives Debian's Chromium and downloads no browser of its own.
ikt_require_web() {
    ikt_require "${IKT_WEB_PACKAGES[@]}"
    command -v npm >/dev/null || ikt_require "${IKT_WEB_NPM_PACKAGES[@]}"
    local dir="$ikt_root/tests/web"
    # npm keeps its own copy of the lock file there once it has installed from it.
    if [ "$dir/node_modules/.package-lock.json" -nt "$dir/package-lock.json" ]; then
        return 0
    fi
    echo "Installing from npm: the browser tests' packages (tests/web/package-lock.json)"
    (cd "$dir" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
}

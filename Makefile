# Thin wrapper over CMake: `make run` and `make test` are all a newcomer needs.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# Seconds each fuzz target runs: within make test, and for make fuzz.
FUZZ_TEST_SECONDS ?= 20
FUZZ_SECONDS ?= 300
PREFIX ?= /usr/local
# The Debian package's maintainer, for make package and make release:
# MAINTAINER="Name <address>"; once given, build-program/ keeps it.
PROGRAM_CACHE = $(if $(MAINTAINER),-DLONGDIV_PACKAGE_MAINTAINER="$(MAINTAINER)")
# Debian packages the tests, benchmarks and fuzzers need beyond a compiler and CMake
# (dpkg-dev: dpkg-shlibdeps, which the Debian package is made with;
# devscripts: hardening-check, which the package test runs on it).
TEST_PACKAGES := pkg-config libgtest-dev libgmock-dev libbenchmark-dev libvterm-dev clang libclang-rt-14-dev \
  clang-format locales lintian mandoc dpkg-dev devscripts
# The Windows build (cross compiler, GoogleTest's sources for its unit tests,
# what renders the icon into an .ico), wine, which its tests run under, and a
# virtual X display for the tests that need a console window.
WINDOWS_PACKAGES := g++-mingw-w64-x86-64-posix googletest librsvg2-bin icoutils wine wine64 xvfb
# What make bench measures against, beyond those: bc (cat and bash are always there).
BENCH_PACKAGES := bc
# The browser build: emscripten (whose emcc needs acorn, and node), the font
# the page carries and the tool that cuts it down, and rsvg-convert, which
# draws the icons; npm comes with a node of its own where Debian's is not the
# one.
WEB_PACKAGES := emscripten node-acorn nodejs fonts-dejavu-core fonttools librsvg2-bin \
  $(if $(shell command -v npm),,npm)
# The browser its tests drive.
WEB_TEST_PACKAGES := chromium
# What make release packs the ZIPs with.
RELEASE_PACKAGES := zip
# xterm.js and the test tools, as web/package-lock.json pins them.
WEB_MODULES := web/node_modules/.installed

.PHONY: run run-deps build test test-deps format-check bench bench-deps fuzz fuzz-build install uninstall package clean \
  web web-deps web-test web-test-deps windows windows-deps windows-test package-windows \
  release release-deps release-test

# The program alone, in build-program/ as make install and make package build
# it: a compiler and CMake are all it needs, no test library. The build's
# lines go to standard error, so that standard output is the program's.
run:
	@$(MAKE) --no-print-directory build >&2
	@./build-program/longdiv

build: run-deps
	cmake --preset program-only $(PROGRAM_CACHE)
	cmake --build --preset program-only -j $(JOBS) --target longdiv

# A compiler and CMake where none is on PATH: installed as root, as make test
# installs its packages, or else named.
run-deps:
	@missing=$$(command -v cmake >/dev/null || echo cmake; \
	  [ -n "$${CXX-}" ] || command -v c++ >/dev/null || command -v g++ >/dev/null || \
	    command -v clang++ >/dev/null || echo g++); \
	if [ -n "$$missing" ]; then \
	  $(MAKE) --no-print-directory test-deps TEST_PACKAGES="$$missing"; \
	fi

# The page's npm packages come first: the README test builds the page too,
# and the Windows program.
test: test-deps web-test-deps windows-deps $(WEB_MODULES) format-check
	cmake --preset ci
	cmake --build --preset ci -j $(JOBS)
	ctest --preset ci -j $(JOBS)
	cmake --preset sanitize
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)
	$(MAKE) --no-print-directory fuzz-build
	fuzz/run.sh build-fuzz $(FUZZ_TEST_SECONDS)
	$(MAKE) --no-print-directory web-test
	$(MAKE) --no-print-directory windows-test
	$(MAKE) --no-print-directory release-test

# The calculator in a browser: build-web/site/, to open from disk or serve.
web: web-deps $(WEB_MODULES)
	cmake --preset web >/dev/null
	cmake --build --preset web -j $(JOBS)

web-deps:
	@$(MAKE) --no-print-directory test-deps TEST_PACKAGES="$(WEB_PACKAGES)"

$(WEB_MODULES): web/package.json web/package-lock.json
	cd web && npm ci --no-audit --no-fund
	touch $@

# The program's module in node, then the page in headless Chromium: the
# site's from disk and over http, at a desktop's size and a phone's, and the
# one-file page.
web-test: web-test-deps web
	node --test tests/web/*.test.js
	LONGDIV_WEB_PAGE=build-web/longdiv.html node --test tests/web/page.test.js tests/web/share.test.js \
	  tests/web/worksheet_page.test.js

web-test-deps:
	@$(MAKE) --no-print-directory test-deps TEST_PACKAGES="$(WEB_PACKAGES) $(WEB_TEST_PACKAGES)"

# Every C++ file as the committed .clang-format lays it out.
# Outside a git checkout of its own (an unpacked tarball) every such file
# under the tree.
format-check:
	@if [ "$$(git rev-parse --show-toplevel 2>/dev/null)" = "$(CURDIR)" ]; then \
	  files=$$(git ls-files '*.cpp' '*.h'); \
	else \
	  files=$$(find . -path './build*' -prune -o -path ./web/node_modules -prune -o \
	    \( -name '*.cpp' -o -name '*.h' \) -print); \
	fi; \
	bad=$$(for f in $$files; do \
	  clang-format --dry-run --Werror "$$f" >/dev/null 2>&1 || echo "$$f"; done); \
	if [ -n "$$bad" ]; then echo "Not formatted (clang-format -i fixes):"; echo "$$bad"; exit 1; fi

# The division's own speed, then each figure against its peer program, of
# the program as it ships (build-program/, as make install and the Debian
# package build it); docs/performance.md shows what they print.
bench: bench-deps
	cmake --preset default >/dev/null
	cmake --build --preset default -j $(JOBS) --target longdiv longdiv_division_bench longdiv_figures
	cmake --preset program-only $(PROGRAM_CACHE) >/dev/null
	cmake --build --preset program-only -j $(JOBS) --target longdiv
	./build/bench/longdiv_division_bench
	LONGDIV=$(CURDIR)/build-program/longdiv ./build/bench/longdiv_figures
	$(MAKE) --no-print-directory web >/dev/null
	LONGDIV=$(CURDIR)/build-program/longdiv node bench/web_figures.js build

bench-deps:
	@$(MAKE) --no-print-directory test-deps \
	  TEST_PACKAGES="$(TEST_PACKAGES) $(BENCH_PACKAGES) $(WEB_PACKAGES) $(WEB_TEST_PACKAGES)"

# Longer runs that grow the committed seed corpus with what they find.
fuzz: test-deps fuzz-build
	fuzz/run.sh build-fuzz $(FUZZ_SECONDS) grow

fuzz-build:
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS) --target fuzzers

test-deps:
	@missing=$$(for p in $(TEST_PACKAGES); do \
	  dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; \
	done); \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    echo "Installing: $$missing"; \
	    apt-get -o DPkg::Lock::Timeout=600 update -qq && \
	    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq $$missing; \
	  else \
	    echo "These Debian packages are missing. Install them with:"; \
	    echo "  sudo apt-get install $$missing"; \
	    exit 1; \
	  fi; \
	fi

# longdiv.exe, cross-compiled: build-windows/longdiv.exe.
windows: windows-deps
	cmake --preset windows >/dev/null
	cmake --build --preset windows -j $(JOBS) --target longdiv

# The Windows build's tests under wine, in a wine prefix of their own. The
# harness that drives longdiv.exe is native, from the ci build.
windows-test: windows-deps
	@$(MAKE) --no-print-directory test-deps TEST_PACKAGES="$(TEST_PACKAGES)"
	cmake --preset ci >/dev/null
	cmake --build --preset ci -j $(JOBS) --target longdiv_wine_tests
	cmake --preset windows
	cmake --build --preset windows -j $(JOBS)
	ctest --preset windows -j $(JOBS)

# A ZIP of longdiv.exe and its text for Windows users:
# build-windows-program/longdiv-VERSION-win64.zip. Like make package, it
# builds only what it ships, without the tests.
package-windows: windows-deps
	cmake --preset windows-program >/dev/null
	cmake --build --preset windows-program -j $(JOBS)
	cd build-windows-program && cpack -G ZIP

windows-deps:
	@$(MAKE) --no-print-directory test-deps TEST_PACKAGES="$(WINDOWS_PACKAGES)"

# The program, stripped, and its manual page under PREFIX (and DESTDIR, if
# set). Both build the program alone, in build-program/, so no test library
# is needed and CPack does not build the tests first.
install:
	cmake --preset program-only $(PROGRAM_CACHE)
	cmake --build --preset program-only -j $(JOBS)
	cmake/install.sh build-program "$(PREFIX)"

# What make install put in place, and the folders it made that are left empty.
uninstall:
	cmake/uninstall.sh build-program

# A Debian package of the program, in build-program/.
package:
	cmake --preset program-only $(PROGRAM_CACHE)
	cmake --build --preset program-only -j $(JOBS)
	cd build-program && cpack -G DEB

# dist/: the source tarball, the Debian package, the Windows ZIP and the page,
# built from the tarball of the commit in build-release/, and SHA256SUMS.
release: release-deps
	MAINTAINER="$(MAINTAINER)" cmake/release.sh dist build-release $(JOBS)

release-deps: windows-deps web-deps
	@$(MAKE) --no-print-directory test-deps TEST_PACKAGES="$(RELEASE_PACKAGES)"

# The release twice, in two folders with different umasks, time zones and
# locales: the same bytes, and the one version in every artefact. unzip opens
# the ZIPs; zip only recommends it.
release-test: release-deps
	@$(MAKE) --no-print-directory test-deps TEST_PACKAGES="$(TEST_PACKAGES) $(WINDOWS_PACKAGES) unzip"
	tests/program/release_test.sh build-release-test $(JOBS)

clean:
	rm -rf build build-* dist

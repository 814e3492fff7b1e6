# The two commands of the README: `make run` starts the game, `make test` runs every test.
BUILD ?= build
# CI sets WERROR=ON; a player's build stays OFF, so that a newer compiler's new warning never stops `make run`.
WERROR ?= OFF
PAKETE := cmake g++ make python3 qt6-base-dev qt6-websockets-dev libsqlite3-dev qt6-charts-dev qt6-multimedia-dev libxcb1-dev qt6-translations-l10n libgtest-dev libgmock-dev fonts-dejavu-core fonts-dejavu-extra
# Only for `make test`: the network fault tests build namespaces, a delayed link and cuts, and make a
# certificate for wss (without them those tests are skipped; nginx, for the proxy test, is left to the host);
# the AT-SPI walk of the accessible tree (tools/atspi-rundgang.sh) needs X, a bus, the registry and pyatspi.
TESTPAKETE := iproute2 nftables vde-switch vde-wirefilter openssl util-linux xvfb dbus at-spi2-core python3-pyatspi
# Only for tools/fuzz.sh (the libFuzzer harnesses): clang and its fuzzer runtime.
FUZZPAKETE := clang libclang-rt-dev
# Only for `make leistung` (and the quick form in CI): the start-up is measured on a virtual X server.
LEISTUNGSPAKETE := xvfb
JOBS := $(shell nproc 2>/dev/null || echo 2)

.PHONY: run test pakete bauen signatur-erneuern drehbuch-erneuern leistung

pakete:
	@fehlend=""; for p in $(PAKETE) $(if $(filter test,$(MAKECMDGOALS)),$(TESTPAKETE)) $(if $(filter leistung,$(MAKECMDGOALS)),$(LEISTUNGSPAKETE)); do dpkg -s $$p >/dev/null 2>&1 || fehlend="$$fehlend $$p"; done; \
	if [ -n "$$fehlend" ]; then \
	  echo "Installiere:$$fehlend"; \
	  if [ "$$(id -u)" = 0 ]; then su=""; else su="sudo"; fi; \
	  $$su apt-get update -qq && DEBIAN_FRONTEND=noninteractive $$su apt-get install -y -qq $$fehlend; \
	fi

bauen: pakete
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=$(WERROR) >/dev/null
	@cmake --build $(BUILD) -j$(JOBS)

test: bauen
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS)

# The game in its own folder; a new folder has no settings yet, so the window greets with the welcome.
run: bauen
	cd $(BUILD)/spiel && ../kaufrado

# After an intended change of the rules or of the computer players: the new signature, in the same commit.
signatur-erneuern: bauen
	$(BUILD)/kaufrado-signatur > $(BUILD)/signatur.neu && mv $(BUILD)/signatur.neu tests/signatur.erwartet
	@cat tests/signatur.erwartet
	@git diff --stat -- tests/signatur.erwartet

# After an intended change of what the game shows: every golden transcript played anew.
drehbuch-erneuern: bauen
	tools/drehbuch-erneuern.sh $(BUILD)/kaufrado-drehbuch

# Before a change to start-up, painting, the autosave or the computer: every figure of docs/leistung.md beside
# its yardstick and one line per goal (about four minutes; installs xvfb for xvfb-run).
leistung: bauen
	tools/messen/alles.sh $(BUILD)

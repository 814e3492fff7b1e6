# The two commands of the README: `make run` starts the game, `make test` runs every test.
BUILD ?= build
PAKETE := cmake g++ make qt6-base-dev qt6-translations-l10n libgtest-dev libgmock-dev fonts-dejavu-core fonts-dejavu-extra libxcb1-dev
JOBS := $(shell nproc 2>/dev/null || echo 2)

.PHONY: run test pakete bauen

pakete:
	@fehlend=""; for p in $(PAKETE); do dpkg -s $$p >/dev/null 2>&1 || fehlend="$$fehlend $$p"; done; \
	if [ -n "$$fehlend" ]; then \
	  echo "Installiere:$$fehlend"; \
	  if [ "$$(id -u)" = 0 ]; then su=""; else su="sudo"; fi; \
	  $$su apt-get update -qq && DEBIAN_FRONTEND=noninteractive $$su apt-get install -y -qq $$fehlend; \
	fi

bauen: pakete
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j$(JOBS)

test: bauen
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS)

run: bauen
	cd $(BUILD)/spiel && ../kaufrado

# Shared by the measuring scripts: a game folder with the catalogue and a settings file, and the clock.

# Prints a fresh folder; a settings file (an option switched on and off again) keeps start-up free of the
# warning box.
spielordner() {
    o=$(mktemp -d)
    cp -- "$1/spiel/Kaufrado.fra" "$o/"
    (cd -- "$o" && printf 'befehl 502\nbefehl 502\n' | "$1/kaufrado-drehbuch" - >/dev/null)
    echo "$o"
}

jetzt() { date +%s%N; }

# CPU time (user + system) of a process so far in nanoseconds. Counted in clock ticks, so that threads that
# ended meanwhile still count; one tick is 10 ms.
cpuzeit() { awk -v hz="$(getconf CLK_TCK)" '{ printf "%.0f", ($14 + $15) * 1e9 / hz }' "/proc/$1/stat"; }

#!/bin/sh
# Memory and time of quiz visits with a large catalogue: katalog.sh BUILD_DIRECTORY [MEGABYTES] [VISITS].
# The catalogue holds short records (many lines, the costly shape) up to the size given; the script runner
# plays the visits once and, to take the start-up off, once without them. Needs /usr/bin/time (package time).
set -eu
bau=$(readlink -f -- "$1")
mb="${2:-16}"
besuche="${3:-5}"
ordner=$(mktemp -d)
trap 'rm -rf -- "$ordner"' EXIT
cd -- "$ordner"

# Records of about 20 bytes; the last one ends with its line end, so every record is whole.
awk -v grenze="$((mb * 1000 * 1000))" 'BEGIN {
    n = 0; groesse = 0
    while (1) {
        satz = sprintf("F%d?\r\n%d\r\nL%d\r\n", n, n % 2, n)
        if (groesse + length(satz) > grenze) break
        printf "%s", satz; groesse += length(satz); n++
    }
}' >Kaufrado.fra
printf 'befehl 502\nbefehl 502\n' | "$bau/kaufrado-drehbuch" - >/dev/null

# Each visit: from field 1 a throw of 1 and 1 lands on the quiz field 3; the draw picks a late question.
i=0
: >besuche.txt
while [ "$i" -lt "$besuche" ]; do
    printf 'setze AmZug 1\nsetze Position 1 1\nsetze Zaehler 1 0\nwuerfel 1 1\nzufall 500000\nantwort Ja\ntaste Leertaste\n' >>besuche.txt
    i=$((i + 1))
done
: >leer.txt

messen() {
    /usr/bin/time -o zeit.txt -f "%e %M" "$bau/kaufrado-drehbuch" "$1" >mitschrift.txt
    cat zeit.txt
}
set -- $(messen leer.txt)
leer_s=$1 leer_kb=$2
set -- $(messen besuche.txt)
voll_s=$1 voll_kb=$2
gefragt=$(grep -c "Preisfrage" mitschrift.txt || true)
[ "$gefragt" -eq "$besuche" ] || { echo "nur $gefragt von $besuche Fragen gestellt" >&2; exit 1; }
echo "Katalog: $(wc -c <Kaufrado.fra) Bytes, $(($(wc -l <Kaufrado.fra) / 3)) Fragen"
echo "ohne Besuch: $leer_s s, höchstens $leer_kb kB resident"
echo "$besuche Besuche: $voll_s s, höchstens $voll_kb kB resident"
awk -v a="$leer_s" -v b="$voll_s" -v n="$besuche" 'BEGIN { printf "je Besuch: %.3f s\n", (b - a) / n }'

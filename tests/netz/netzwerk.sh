# shellcheck shell=bash
# Bash functions for network tests, to be sourced: two network namespaces NAME-s (the server) and NAME-k
# (the clients) joined by one link, 10.77.X.1 on the server's side and 10.77.X.2 on the clients'. Needs root,
# ip (netns, veth), nft, and for the delayed link vde_switch and wirefilter.
#
#   netz_aufbauen NAME                       a plain veth pair
#   netz_aufbauen_verzoegert NAME MS JITTER  a vde link delaying each frame MS ± JITTER ms each way
#   netz_abschneiden NAME / netz_verbinden NAME   drop every packet between clients and server, and stop
#   netz_abschneiden NAME UID                drop only what the clients' user UID sends to the server
#   netz_abbauen NAME                        everything of NAME gone
#   netz_adresse NAME s|k                    the address on that side
#
# Every network built is torn down again when the sourcing shell exits (an EXIT trap, put in front of the
# caller's own), so that a failed test leaves no namespaces, switches or rules behind.

NETZ_STAND=${NETZ_STAND:-/run/kaufrado-netz}
NETZ_AKTIV=()

_netz_fehler() {
    echo "netzwerk.sh: $*" >&2
    return 1
}

# X is derived from the name so that the same test finds the same subnet again, and moved on to the next
# free number when another running test holds it already (under a lock, as tests start at once).
_netz_nummer_vergeben() {
    local name=$1 x belegt
    mkdir -p -- "$NETZ_STAND"
    x=$(($(printf '%s' "$name" | cksum | cut -d' ' -f1) % 250 + 1))
    exec {sperre}>"$NETZ_STAND/.sperre"
    flock "$sperre"
    belegt=" $(cat "$NETZ_STAND"/*/nummer 2>/dev/null | tr '\n' ' ') "
    while [[ $belegt == *" $x "* ]]; do
        x=$((x % 250 + 1))
    done
    mkdir -p -- "$NETZ_STAND/$name"
    echo "$x" >"$NETZ_STAND/$name/nummer"
    flock -u "$sperre"
    exec {sperre}>&-
}

_netz_nummer() { cat -- "$NETZ_STAND/$1/nummer" 2>/dev/null || _netz_fehler "kein Netz $1"; }

netz_adresse() {
    local x
    x=$(_netz_nummer "$1") || return 1
    case $2 in
        s) echo "10.77.$x.1" ;;
        k) echo "10.77.$x.2" ;;
        *) _netz_fehler "Seite $2: s oder k" ;;
    esac
}

_netz_alle_abbauen() {
    local name
    for name in "${NETZ_AKTIV[@]}"; do
        netz_abbauen "$name"
    done
}

_netz_aufraeumen_vormerken() {
    local alt
    if [[ " ${NETZ_AKTIV[*]} " != *" $1 "* ]]; then
        NETZ_AKTIV+=("$1")
    fi
    alt=$(trap -p EXIT)
    if [[ $alt != *_netz_alle_abbauen* ]]; then
        # The caller's own trap body, from the quoted form that trap -p prints.
        if [ -n "$alt" ]; then
            eval "set -- $alt"
            alt=$3
        fi
        # shellcheck disable=SC2064
        trap "_netz_alle_abbauen; ${alt:-:}" EXIT
        # An interrupt ends the shell through its EXIT trap too.
        trap 'exit 130' INT
        trap 'exit 143' TERM
    fi
}

_netz_namensraeume() {
    local name=$1
    [[ ${#name} -le 20 && $name =~ ^[A-Za-z0-9_]+$ ]] || _netz_fehler "Name $name: bis 20 Buchstaben oder Ziffern" || return 1
    [ -e "$NETZ_STAND/$name" ] && netz_abbauen "$name"
    _netz_nummer_vergeben "$name"
    _netz_aufraeumen_vormerken "$name"
    ip netns add "$name-s" && ip netns add "$name-k" || return 1
    ip -n "$name-s" link set lo up && ip -n "$name-k" link set lo up
}

# Addresses on the two ends; interface names are short, as the kernel allows 15 characters.
_netz_adressieren() {
    local name=$1 gs=$2 gk=$3
    ip -n "$name-s" addr add "$(netz_adresse "$name" s)/24" dev "$gs" &&
        ip -n "$name-k" addr add "$(netz_adresse "$name" k)/24" dev "$gk" &&
        ip -n "$name-s" link set "$gs" up && ip -n "$name-k" link set "$gk" up
}

netz_aufbauen() {
    local name=$1 x
    _netz_namensraeume "$name" || return 1
    x=$(_netz_nummer "$name")
    ip link add "kn${x}s" netns "$name-s" type veth peer name "kn${x}k" netns "$name-k" &&
        _netz_adressieren "$name" "kn${x}s" "kn${x}k"
}

# Each namespace gets a vde_switch with a tap device; wirefilter joins the two switches and holds every
# frame back, in both directions.
netz_aufbauen_verzoegert() {
    local name=$1 ms=$2 jitter=$3 x d seite
    [[ $ms =~ ^[0-9]+$ && $jitter =~ ^[0-9]+$ && $jitter -le $ms ]] ||
        _netz_fehler "Verzögerung $ms ± $jitter: ganze Millisekunden, Schwankung nicht größer" || return 1
    _netz_namensraeume "$name" || return 1
    x=$(_netz_nummer "$name")
    d=$NETZ_STAND/$name
    for seite in s k; do
        ip netns exec "$name-$seite" vde_switch -d -t "kv${x}$seite" -s "$d/schalter-$seite" \
            -p "$d/schalter-$seite.pid" </dev/null >/dev/null || return 1
    done
    # The switches make their control sockets a moment after they went into the background.
    for _ in $(seq 50); do
        [ -S "$d/schalter-s/ctl" ] && [ -S "$d/schalter-k/ctl" ] && break
        sleep 0.1
    done
    wirefilter --daemon --pidfile "$d/filter.pid" -v "$d/schalter-s:$d/schalter-k" -d "$ms+$jitter" \
        </dev/null >/dev/null || return 1
    _netz_adressieren "$name" "kv${x}s" "kv${x}k"
}

# Both directions, by address: the clients' namespace neither reaches the server nor hears from it. TCP
# connections stay open and retransmit, as behind a broken line.
netz_abschneiden() {
    local name=$1 nutzer=${2:-} server
    server=$(netz_adresse "$name" s) || return 1
    if [ -n "$nutzer" ]; then
        # One client among others on the same side: what its user sends is dropped, so the server hears
        # nothing more of it and it cannot dial again.
        ip netns exec "$name-k" nft -f - <<EOF
table inet kaufrado_schnitt {
    chain hinaus { type filter hook output priority 0; meta skuid $nutzer ip daddr $server drop; }
}
EOF
        return
    fi
    ip netns exec "$name-k" nft -f - <<EOF
table inet kaufrado_schnitt {
    chain hinaus { type filter hook output priority 0; ip daddr $server drop; }
    chain herein { type filter hook input priority 0; ip saddr $server drop; }
}
EOF
}

netz_verbinden() {
    ip netns exec "$1-k" nft delete table inet kaufrado_schnitt 2>/dev/null || true
}

netz_abbauen() {
    local name=$1 d=$NETZ_STAND/$1 datei seite
    local pids=()
    for datei in "$d/filter.pid" "$d/schalter-s.pid" "$d/schalter-k.pid"; do
        [ -f "$datei" ] && pids+=("$(cat -- "$datei")")
    done
    if [ ${#pids[@]} -gt 0 ]; then
        kill "${pids[@]}" 2>/dev/null
        # Their sockets go with the folder below only once they are gone.
        local pid laeuft
        for _ in $(seq 50); do
            laeuft=0
            for pid in "${pids[@]}"; do
                kill -0 "$pid" 2>/dev/null && laeuft=1
            done
            [ "$laeuft" = 0 ] && break
            sleep 0.05
        done
    fi
    # Whatever still runs inside a namespace (a stand-in server, a test's program) ends with it.
    for seite in s k; do
        if ip netns pids "$name-$seite" >/dev/null 2>&1; then
            ip netns pids "$name-$seite" | xargs -r kill -9 2>/dev/null
            ip netns del "$name-$seite" 2>/dev/null
        fi
    done
    rm -rf -- "$d"
    return 0
}

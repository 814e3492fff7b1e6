// Start-up to the first painted frame and the memory after 2 s, for several programs taken in turns in one
// X session: kaufrado-startzeit FOLDER ROUNDS PROGRAM... (each started in FOLDER). The X display is polled
// every millisecond with xcb: the program's window is found by its _NET_WM_PID, and it counts as painted
// once a line across its middle holds anything but the black of an empty screen (Xvfb -br).
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {
using Uhr = std::chrono::steady_clock;

// Runs the programs by turns, times each from the fork to its first visible and first painted
// window, and compares the medians. Messen starts one process, polls the display through X, reads
// the memory figures from /proc with Feld and ends the process before the next one starts. Its
// Lauf records are gathered per program, and Auswerten condenses them after the last round. The
// first program on the command line is the base of the final ratios.
double Ms(Uhr::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// Holds the one display connection used for the whole run. Pass it by reference, because the
// destructor disconnects and a copy would close the same connection again.
struct X {
    xcb_connection_t* c = nullptr;
    xcb_window_t wurzel = 0;
    xcb_atom_t pidAtom = 0;

    X() {
        int nummer = 0;
        c = xcb_connect(nullptr, &nummer);
        // xcb_connect returns a connection object even on failure, so the error has to be asked
        // for; a null test would miss it.
        if (xcb_connection_has_error(c)) {
            std::fprintf(stderr, "kaufrado-startzeit: kein X-Display\n");
            std::exit(2);
        }
        const xcb_setup_t* s = xcb_get_setup(c);
        auto it = xcb_setup_roots_iterator(s);
        // Steps to the screen named in DISPLAY: for :0.1 nummer is 1, and one step leads to the
        // second screen.
        for (int i = 0; i < nummer; ++i) xcb_screen_next(&it);
        wurzel = it.data->root;
        const char* name = "_NET_WM_PID";
        // The 0 after the connection creates the atom if it does not exist yet, so it is valid
        // even when no program has used it before. The reply belongs to the caller and must be
        // freed.
        auto* a = xcb_intern_atom_reply(
            c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
        pidAtom = a ? a->atom : 0;
        std::free(a);
    }
    ~X() { xcb_disconnect(c); }

    // The viewable top-level window of the process, if there is one yet.
    std::optional<xcb_window_t> Fenster(pid_t pid) const {
        std::optional<xcb_window_t> gefunden;
        auto* baum = xcb_query_tree_reply(c, xcb_query_tree(c, wurzel), nullptr);
        if (!baum) return gefunden;
        const xcb_window_t* kinder = xcb_query_tree_children(baum);
        const int n = xcb_query_tree_children_length(baum);
        std::vector<xcb_get_property_cookie_t> pids;
        std::vector<xcb_get_window_attributes_cookie_t> attribute;
        // All requests go out before the first reply is awaited, which costs about one round trip
        // instead of two per window and keeps the polling short. Only direct children of the root
        // are asked, so the program's window must not sit inside a window manager's frame.
        for (int i = 0; i < n; ++i) {
            pids.push_back(xcb_get_property(c, 0, kinder[i], pidAtom, XCB_ATOM_CARDINAL, 0, 1));
            attribute.push_back(xcb_get_window_attributes(c, kinder[i]));
        }
        for (int i = 0; i < n; ++i) {
            auto* p = xcb_get_property_reply(c, pids[static_cast<std::size_t>(i)], nullptr);
            auto* a = xcb_get_window_attributes_reply(c, attribute[static_cast<std::size_t>(i)], nullptr);
            const bool seins =
                p && xcb_get_property_value_length(p) == 4 &&
                *static_cast<const uint32_t*>(xcb_get_property_value(p)) == static_cast<uint32_t>(pid);
            // The loop goes on after a match so that each outstanding reply is still fetched and
            // freed; the first match is kept. A window without the property has a value length of
            // 0 and fails the test above.
            if (!gefunden && seins && a && a->map_state == XCB_MAP_STATE_VIEWABLE) gefunden = kinder[i];
            std::free(p);
            std::free(a);
        }
        std::free(baum);
        return gefunden;
    }

    // Anything but black on the line across the window's middle.
    bool Gemalt(xcb_window_t w) const {
        auto* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr);
        if (!g) return false;
        const uint16_t breite = g->width, hoehe = g->height;
        std::free(g);
        // Fetches a strip one pixel high, with all planes, instead of the whole window: for a
        // height of 1080 it is row 540. This keeps the check cheap enough to repeat every
        // millisecond.
        auto* bild = xcb_get_image_reply(c,
                                         xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, w, 0,
                                                       static_cast<int16_t>(hoehe / 2), breite, 1, ~0u),
                                         nullptr);
        if (!bild) return false;
        const uint8_t* d = xcb_get_image_data(bild);
        const int n = xcb_get_image_data_length(bild);
        const bool farbig = std::any_of(d, d + n, [](uint8_t b) { return b != 0; });
        std::free(bild);
        return farbig;
    }
};

// Returns the number after a line's leading name, or -1 if the file cannot be read or has no such
// line. From "VmRSS:   51234 kB" it gives 51234, as strtol skips the blanks and stops at the unit.
// The colon belongs in the name: "Pss:" does not match "Pss_Dirty:".
long Feld(const std::string& datei, const std::string& name) {
    std::ifstream f(datei);
    std::string zeile;
    while (std::getline(f, zeile))
        if (zeile.rfind(name, 0) == 0) return std::strtol(zeile.c_str() + name.size(), nullptr, 10);
    return -1;
}

// A value of -1 means not measured; main gives up on the evaluation if Gemalt is still negative.
struct Lauf {
    double Sichtbar = -1, Gemalt = -1; // ms after the start
    long RssKb = -1, PssKb = -1;       // after 2 s
};

Lauf Messen(const X& x, const std::string& ordner, const std::string& programm) {
    Lauf l;
    // Taken before the fork, so process creation and program loading count towards the times.
    const auto t0 = Uhr::now();
    const pid_t pid = fork();
    // The child leaves with _exit, because exit would flush its copy of the output buffer and
    // could print the round's heading twice. After chdir a relative program path is looked up from
    // ordner, and execl does not search PATH.
    if (pid == 0) {
        if (chdir(ordner.c_str()) != 0) _exit(127);
        execl(programm.c_str(), programm.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    std::optional<xcb_window_t> fenster;
    while (Ms(Uhr::now() - t0) < 20000) {
        // The window is searched for only until it is found; after that each pass only tests for
        // paint. Both times can be set in the same pass. Without a painted window the loop ends
        // after 20 s and Gemalt stays -1.
        if (!fenster && (fenster = x.Fenster(pid))) l.Sichtbar = Ms(Uhr::now() - t0);
        if (fenster && x.Gemalt(*fenster)) {
            l.Gemalt = Ms(Uhr::now() - t0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Counts from the start, not from the first frame: a program painted after 350 ms waits
    // another 1650 ms, so quick and slow ones are read at the same age. If painting took longer
    // than 2 s, this returns at once.
    std::this_thread::sleep_until(t0 + std::chrono::seconds(2));
    const std::string proc = "/proc/" + std::to_string(pid);
    l.RssKb = Feld(proc + "/status", "VmRSS:");
    l.PssKb = Feld(proc + "/smaps_rollup", "Pss:");
    // Only after the /proc files have been read, since they lose their memory figures with the
    // process. The waitpid then reaps it, so that no program overlaps the next measurement.
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    // The server drops the window before the next start.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    return l;
}

struct Reihe {
    double Median, Min, Max, Q1, Q3;
};

// Needs at least one value; main ensures this with at least one round. The vector is a copy, so
// sorting leaves the caller's order alone.
Reihe Auswerten(std::vector<double> w) {
    std::sort(w.begin(), w.end());
    const auto q = [&w](double a) {
        // Takes the nearest rank without interpolating. With 10 values, 0.25 gives 2.25 and so
        // index 2, while 0.5 gives 4.5, which lround takes up to index 5, the upper of the two
        // middle values.
        return w[static_cast<std::size_t>(std::lround(a * static_cast<double>(w.size() - 1)))];
    };
    return {q(0.5), w.front(), w.back(), q(0.25), q(0.75)};
}
} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "Aufruf: kaufrado-startzeit ORDNER RUNDEN PROGRAMM...\n");
        return 2;
    }
    const std::string ordner = argv[1];
    // atoi gives 0 for text that is no number, which becomes one round here.
    const int runden = std::max(1, std::atoi(argv[2]));
    std::vector<std::string> programme(argv + 3, argv + argc);
    X x;
    std::vector<std::vector<Lauf>> laeufe(programme.size());
    for (int r = 1; r <= runden; ++r) {
        std::printf("Runde %2d:", r);
        for (std::size_t i = 0; i < programme.size(); ++i) {
            const Lauf l = Messen(x, ordner, programme[i]);
            laeufe[i].push_back(l);
            // The file name is cut from the path; without a slash, rfind gives npos, and adding 1
            // wraps to 0, which keeps the whole name.
            std::printf("  %s %.0f/%.0f ms %ld/%ld kB",
                        programme[i].substr(programme[i].rfind('/') + 1).c_str(), l.Sichtbar, l.Gemalt,
                        l.RssKb, l.PssKb);
        }
        std::printf("\n");
        std::fflush(stdout);
    }
    std::printf("\n%-18s %34s %26s %12s\n", "Programm", "gemalt ms: Median (Q1-Q3, Min-Max)",
                "RSS MB: Median (Min-Max)", "PSS MB");
    std::vector<double> mediane, rss;
    for (std::size_t i = 0; i < programme.size(); ++i) {
        std::vector<double> g, m, p;
        for (const Lauf& l : laeufe[i]) {
            // One run without a painted window ends the evaluation, as its -1 would otherwise
            // enter the median as a time.
            if (l.Gemalt < 0) {
                std::fprintf(stderr, "kein gemaltes Fenster: %s\n", programme[i].c_str());
                return 1;
            }
            g.push_back(l.Gemalt);
            m.push_back(static_cast<double>(l.RssKb) / 1024);
            p.push_back(static_cast<double>(l.PssKb) / 1024);
        }
        const Reihe a = Auswerten(g), b = Auswerten(m), c = Auswerten(p);
        std::printf("%-18s %8.0f (%3.0f-%3.0f, %3.0f-%4.0f) %12.1f (%.1f-%.1f) %12.1f\n",
                    programme[i].substr(programme[i].rfind('/') + 1).c_str(), a.Median, a.Q1, a.Q3, a.Min,
                    a.Max, b.Median, b.Min, b.Max, c.Median);
        mediane.push_back(a.Median);
        rss.push_back(b.Median);
    }
    // Starts at 1 because program 0 is the base, so a single program prints no ratio. Medians of
    // 300 ms against a base of 150 ms give 2.00.
    for (std::size_t i = 1; i < programme.size(); ++i)
        std::printf("Verhaeltnis %s / %s: gemalt %.2f, RSS %.2f\n",
                    programme[i].substr(programme[i].rfind('/') + 1).c_str(),
                    programme[0].substr(programme[0].rfind('/') + 1).c_str(), mediane[i] / mediane[0],
                    rss[i] / rss[0]);
    return 0;
}

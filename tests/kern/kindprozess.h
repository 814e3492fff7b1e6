// Runs a piece of a test in a child process with a deadline, so that a reader that blocks or reads for
// ever fails the test instead of hanging it, and so that memory can be measured apart from the test run.
#pragma once

#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

struct Kindergebnis {
    bool Rechtzeitig = false; // ended on its own before the deadline
    bool Bestanden = false;   // and `pruefen` returned true
};

// `pruefen` runs in a fork of the test process; it reports its findings itself (on stderr).
inline Kindergebnis ImKindprozess(const std::function<bool()>& pruefen, std::chrono::milliseconds frist) {
    std::fflush(nullptr);
    const pid_t kind = fork();
    if (kind == 0) {
#ifndef __SANITIZE_ADDRESS__
        // A reader that fills the memory fails quickly instead of taking the machine with it.
        const rlimit grenze{rlim_t{4} << 30, rlim_t{4} << 30};
        setrlimit(RLIMIT_AS, &grenze);
#endif
        bool ok = false;
        try {
            ok = pruefen();
        } catch (...) {
            ok = false;
        }
        std::fflush(nullptr);
        _exit(ok ? 0 : 1);
    }
    Kindergebnis e;
    if (kind < 0) return e;
    const auto bis = std::chrono::steady_clock::now() + frist;
    int status = 0;
    for (;;) {
        if (waitpid(kind, &status, WNOHANG) == kind) {
            e.Rechtzeitig = true;
            e.Bestanden = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            return e;
        }
        if (std::chrono::steady_clock::now() >= bis) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    kill(kind, SIGKILL);
    waitpid(kind, &status, 0);
    return e;
}

// The highest resident set of this process since the last reset, in kB (Linux: VmHWM, reset through
// clear_refs).
inline void SpitzeZuruecksetzen() {
    if (FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", f);
        std::fclose(f);
    }
}
inline long SpitzeKb() {
    long kb = -1;
    if (FILE* f = std::fopen("/proc/self/status", "r")) {
        char zeile[256];
        while (std::fgets(zeile, sizeof zeile, f))
            if (std::sscanf(zeile, "VmHWM: %ld kB", &kb) == 1) break;
        std::fclose(f);
    }
    return kb;
}
inline long ResidentKb() {
    long kb = -1;
    if (FILE* f = std::fopen("/proc/self/status", "r")) {
        char zeile[256];
        while (std::fgets(zeile, sizeof zeile, f))
            if (std::sscanf(zeile, "VmRSS: %ld kB", &kb) == 1) break;
        std::fclose(f);
    }
    return kb;
}

// The program's entry.
#include <cstdio>

int main() {
    std::puts("Kaufrado: das Hauptfenster ist noch im Bau.");
    return 0;
}

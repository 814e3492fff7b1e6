// The question open now.
#include "sitze/OffeneFrage.h"

namespace {
OffeneFrage Offen;
} // namespace

const OffeneFrage& GestellteFrage() {
    return Offen;
}

// Vorher copies the outer question before the body overwrites Offen, so nested questions unwind
// correctly.
FrageOffen::FrageOffen(const OffeneFrage& frage) : Vorher(Offen) {
    Offen = frage;
}

FrageOffen::~FrageOffen() {
    Offen = Vorher;
}

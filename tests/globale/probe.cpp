// A counter of letters drawn, as a rule might keep it beside the game: the check of the globals must find it.
namespace {
int Gezogen = 0;
} // namespace

int BriefGezogen() {
    return ++Gezogen;
}

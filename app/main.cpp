// Morvelle: hands the program's description to the run time, which never hands control back
// until the game ends. The game reads no command line.
#include <Program.h>
#include <puzzle_window.h>

int main() {
    return rt::run(
        rt::ProgramDescription{QStringLiteral("morvelle"), [] { return std::make_unique<frmLEVEL1>(); }});
}

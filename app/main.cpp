// Morvelle: hands the program's description to the run time, which never hands control back
// until the game ends.
#include <Program.h>
#include <puzzle_window.h>

int main(int argc, char** argv) {
    return rt::run(argc, argv, rt::ProgramDescription{QStringLiteral("morvelle"), [] {
                                                          return std::make_unique<frmLEVEL1>();
                                                      }});
}

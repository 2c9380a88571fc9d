/*
 * Implements the standard services: a generator with one 64-bit state behind randomize and rnd,
 * the clock reads and their formatting, the number reader behind val, and the hand-off of shell
 * and endProgram to the launcher and to the immediate end of the process. services() returns the
 * double that setServices installed, when there is one, and otherwise a single standard instance,
 * so every call from a handler goes through whichever is in force.
 */
#include "Services.h"

#include "ProgramEnd.h"
#include "RuntimeError.h"
#include "Shell.h"

#include <QTime>
#include <bit>
#include <cmath>

namespace rt {

namespace {

// Scrambles all 64 bits of its input; reseed and next both pass values through it, so neighbouring
// states give unrelated outputs.
std::uint64_t mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

Services* installed = nullptr;

} // namespace

// The seed's bit pattern is mixed in, not its numeric value, so -0.0 and 0.0 reseed differently.
void RandomGenerator::reseed(double number) {
    state_ = mix(state_ ^ mix(std::bit_cast<std::uint64_t>(number) + 0x9E3779B97F4A7C15ull));
}

float RandomGenerator::next() {
    state_ += 0x9E3779B97F4A7C15ull;
    // Keeps the top 24 bits of the mixed state and scales them by 2^-24; the largest result is
    // (2^24 - 1) / 2^24, below 1, and each value fits a float exactly.
    return static_cast<float>(mix(state_) >> 40) * 0x1p-24f;
}

void Services::randomize(double seed) { generator_.reseed(seed); }
float Services::rnd() { return generator_.next(); }

QTime Services::currentTime() { return QTime::currentTime(); }

// Milliseconds since midnight over the 86,400,000 of a day: at 12:00:00 this is 43,200,000 /
// 86,400,000 = 0.5.
double Services::timeOfDay() { return currentTime().msecsSinceStartOfDay() / 86'400'000.0; }

QString Services::formatNow(const QString& pattern) {
    if (pattern == QLatin1String("s"))
        return QString::number(currentTime().second());
    throw RuntimeError::invalidProcedureCall();
}

double Services::val(const QString& text) { return parseLeadingNumber(text); }

double Services::shell(const QString& commandLine, int) { return startProgram(commandLine); }

void Services::endProgram() { endProcessAtOnce(); }

double parseLeadingNumber(const QString& text) {
    // Leading blanks are passed over; then an optional sign, digits and one decimal point.
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    const qsizetype start = i;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    bool digits = false, point = false;
    for (; i < text.size(); ++i) {
        // Only ASCII digits count, so a digit from another script ends the number.
        if (text[i].isDigit() && text[i].unicode() < 128)
            digits = true;
        else if (text[i] == u'.' && !point)
            point = true;
        else
            break;
    }
    // A text with no digit, such as "-." or "abc", gives 0.
    if (!digits)
        return 0.0;
    bool ok = false;
    // The slice runs from the sign to the last accepted character: "  12.5kg" gives "12.5", and
    // "1e3" stops at the e and gives 1.
    const double value = text.mid(start, i - start).toDouble(&ok);
    return ok ? value : 0.0;
}

Services& services() {
    static Services standard;
    // The standard instance is made on the first call and lives until the process ends; an
    // installed double must outlive its installation.
    return installed ? *installed : standard;
}

void setServices(Services* replacement) { installed = replacement; }

} // namespace rt

// The run-time services the game calls: the pseudo-random generator, the clock and its
// formatting, text to number, the shell launcher and the immediate end of the program.
// Everything that makes a run unrepeatable or ends it sits behind this one class, so that a
// test puts one double of its own in its place.
#pragma once

#include <QString>
#include <QTime>
#include <cstdint>

namespace rt {

// The pseudo-random generator. A reseed mixes the given number into the current state
// instead of replacing it, so two starts within the same second still deal differently.
class RandomGenerator {
public:
    void reseed(double number);
    // The next number x of the sequence, 0 <= x < 1, uniformly spread over multiples of 2^-24.
    float next();
    std::uint64_t state() const noexcept { return state_; }

private:
    std::uint64_t state_ = 0x6D6F7276656C6C65ull;
};

class Services {
public:
    virtual ~Services() = default;

    virtual void randomize(double seed);
    virtual float rnd();
    // The clock that the time of day and the formatting read.
    virtual QTime currentTime();
    // The time of day as the fraction of the day passed, 0 <= t < 1.
    virtual double timeOfDay();
    // The current date and time formatted by a pattern; "s" gives the seconds of the minute
    // without a leading zero. Other patterns fail with "Invalid procedure call".
    virtual QString formatNow(const QString& pattern);
    // Text to number: the leading number of the text, 0 when it has none.
    virtual double val(const QString& text);
    // The shell launcher: starts the program a command line names with its argument, without
    // waiting for it, and returns its task number (the process id). Fails with error 53 when
    // the program cannot be started and with error 5 when the line names no program. The
    // window style has no effect.
    virtual double shell(const QString& commandLine, int windowStyle);
    // Ends the program at once with status 0: what was written comes out, then no exit handler
    // or destructor runs. Only a test's double returns from it.
    virtual void endProgram();

    RandomGenerator& generator() noexcept { return generator_; }

private:
    RandomGenerator generator_;
};

// The services in force. Tests may install their own; nullptr restores the standard ones.
Services& services();
void setServices(Services* replacement);

// Text to number, as the standard service reads it.
double parseLeadingNumber(const QString& text);

} // namespace rt

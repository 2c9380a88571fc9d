/*
 * Converts floating and currency amounts to 16- and 32-bit whole numbers with half-to-even
 * rounding, failing with overflow when the result is out of range or NaN. It also guards both
 * kinds of division against a zero divisor and, for integers, against the one quotient that cannot
 * be represented.
 */
#include "Arithmetic.h"

#include "RuntimeError.h"

#include <cmath>
#include <limits>

namespace rt {

namespace {

// Rounds to the nearest whole number, a half to the even neighbour, whatever the
// floating-point environment's own rounding mode is.
double roundHalfEven(double value) {
    const double below = std::floor(value);
    // The fraction lies in [0, 1): for -2.5 the floor is -3 and the fraction 0.5, and -3 is odd,
    // so the result is -2.
    const double fraction = value - below;
    if (fraction > 0.5)
        return below + 1;
    if (fraction < 0.5)
        return below;
    return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

template <typename Whole> Whole toWhole(double value) {
    if (std::isnan(value))
        throw RuntimeError::overflow();
    const double whole = roundHalfEven(value);
    // The range is checked after rounding, so 32767.4 fits as a 16-bit number but 32767.5 rounds
    // to 32768 and fails. Infinities fail here too.
    if (whole < static_cast<double>(std::numeric_limits<Whole>::min()) ||
        whole > static_cast<double>(std::numeric_limits<Whole>::max()))
        throw RuntimeError::overflow();
    return static_cast<Whole>(whole);
}

} // namespace

std::int16_t toInteger(double value) {
    return toWhole<std::int16_t>(value);
}

std::int32_t toLong(double value) {
    return toWhole<std::int32_t>(value);
}

std::int32_t toLong(Currency value) {
    // Exact on the count itself: no floating step between the amount and its whole number.
    constexpr std::int64_t unit = 10000;
    // Division truncates towards zero: -25000 gives whole -2 and rest -5000. Twice that rest
    // equals the unit and -2 is even, so the result stays -2, whereas -35000 becomes -4.
    std::int64_t whole = value.tenThousandths / unit;
    const std::int64_t rest = value.tenThousandths % unit;
    const std::int64_t twice = 2 * (rest < 0 ? -rest : rest);
    const std::int64_t away = rest < 0 ? -1 : 1;
    if (twice > unit || (twice == unit && whole % 2 != 0))
        whole += away;
    if (whole < std::numeric_limits<std::int32_t>::min() || whole > std::numeric_limits<std::int32_t>::max())
        throw RuntimeError::overflow();
    return static_cast<std::int32_t>(whole);
}

double divide(double dividend, double divisor) {
    if (divisor == 0)
        throw dividend == 0 ? RuntimeError::overflow() : RuntimeError::divisionByZero();
    return dividend / divisor;
}

std::int32_t integerDivide(std::int32_t dividend, std::int32_t divisor) {
    if (divisor == 0)
        throw RuntimeError::divisionByZero();
    // The quotient would be 2^31, one past the largest 32-bit value.
    if (dividend == std::numeric_limits<std::int32_t>::min() && divisor == -1)
        throw RuntimeError::overflow();
    return dividend / divisor;
}

} // namespace rt

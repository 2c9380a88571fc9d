// Arithmetic as the game's handlers see it: floating values become whole numbers at the
// nearest, a half going to the even neighbour, and a result that does not fit, or a division
// that has no result, fails with the run time's error instead of giving a wrong number.
#pragma once

#include <cstdint>

namespace rt {

// A fixed-point amount with four decimal places, as a count of ten-thousandths.
struct Currency {
    std::int64_t tenThousandths = 0;
};

// The nearest whole number, a half to the even neighbour (2.5 gives 2, 3.5 gives 4);
// fails with error 6 when the result does not fit.
std::int16_t toInteger(double value);
std::int32_t toLong(double value);
std::int32_t toLong(Currency value);

// Floating division: 0 / 0 fails with error 6 and any other number over 0 with error 11.
double divide(double dividend, double divisor);

// Integer division, the quotient truncated towards zero: a divisor of 0 fails with error 11.
std::int32_t integerDivide(std::int32_t dividend, std::int32_t divisor);

} // namespace rt

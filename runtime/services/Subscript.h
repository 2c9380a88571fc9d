// Array subscripts as the game's handlers use them: an index outside the array fails with
// run-time error 9 instead of reaching past it.
#pragma once

#include "RuntimeError.h"

#include <array>
#include <cstddef>

namespace rt {

template <typename T, std::size_t N, typename Index> T& element(std::array<T, N>& array, Index index) {
    if (!(index >= 0 && index < static_cast<Index>(N)))
        throw RuntimeError::subscriptOutOfRange();
    return array[static_cast<std::size_t>(index)];
}

} // namespace rt

// A control array: controls of one kind on one window sharing a name, addressed by a 16-bit
// index. An index that names no member fails with error 340.
#pragma once

#include "RuntimeError.h"

#include <cstdint>
#include <map>

namespace rt {

template <typename T> class ControlArray {
public:
    T& operator[](std::int16_t index) const {
        const auto it = members_.find(index);
        if (it == members_.end())
            throw RuntimeError::controlArrayElementMissing(index);
        return *it->second;
    }
    bool contains(std::int16_t index) const { return members_.count(index) != 0; }
    std::size_t count() const { return members_.size(); }

    void add(std::int16_t index, T* member) { members_[index] = member; }
    // Puts another control in a member's place (test doubles); the original stays alive.
    void substitute(std::int16_t index, T* member) { members_[index] = member; }

private:
    std::map<std::int16_t, T*> members_;
};

} // namespace rt

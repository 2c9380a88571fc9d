// A reference that makes its object on first use: every use that finds it empty creates the
// object first, and later uses reach that same object.
#pragma once

#include <memory>

namespace rt {

template <typename T> class AutoNew {
public:
    T* operator->() { return &operator*(); }
    T& operator*() {
        if (!object_)
            object_ = std::make_unique<T>();
        return *object_;
    }
    // The object, without making one: nullptr while none has been made.
    T* get() const noexcept { return object_.get(); }

private:
    std::unique_ptr<T> object_;
};

} // namespace rt

/*
 * Closes the number it holds when destroyed, and hands it on only by moving; a negative number
 * stands for none.
 */
#pragma once

#include <unistd.h>

#include <utility>

namespace Ovyn {

/// Owns a file or socket descriptor.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int number) : number(number) {}
    Descriptor(Descriptor&& other) noexcept : number(std::exchange(other.number, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        // The descriptor held until now goes to `other` and is closed when that is destroyed.
        std::swap(number, other.number);
        return *this;
    }
    ~Descriptor() {
        if (number >= 0) ::close(number);
    }

    int Get() const { return number; }
    explicit operator bool() const { return number >= 0; }

private:
    int number = -1;
};

}  // namespace Ovyn

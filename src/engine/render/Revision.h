#pragma once

#include <cstdint>
#include <memory>

namespace Ovyn {

/// Lets a copy on the graphics card follow data in memory: it tells which data this is, whether it has changed and
/// whether it still exists. A copy of the data is other data.
class Revision {
public:
    Revision() = default;
    Revision(const Revision&) {}
    Revision& operator=(const Revision& other) {
        if (this != &other) Advance();
        return *this;
    }

    void Advance() { ++*number; }
    std::uint64_t Number() const { return *number; }
    const void* Key() const { return number.get(); }
    std::weak_ptr<const void> Lifetime() const { return number; }

private:
    std::shared_ptr<std::uint64_t> number = std::make_shared<std::uint64_t>(1);
};

}  // namespace Ovyn

#pragma once

#include <sys/resource.h>

#include <csignal>

namespace Ovyn {

/// While it lives, no file of the process may grow beyond the given size, as on a disk that is full.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) : previousHandler(std::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &previous);
        const rlimit limit{bytes, previous.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
    }
    FullDisk(const FullDisk&) = delete;

private:
    rlimit previous{};
    void (*previousHandler)(int);
};

}  // namespace Ovyn

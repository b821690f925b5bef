// A disk that fills in the middle of a write, as the kernel makes it: while the limit holds, no
// file of this process grows past the given size, so a copy puts down that much and stops
// short. Lift() is the player freeing some space; the limit goes with the object.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace velmora::test {

class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before_);
        // A write past the limit fails with an error instead of ending the process.
        previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        Set(bytes);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, previousSignal_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    void Set(rlim_t bytes) {
        rlimit limit = before_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    void Lift() { setrlimit(RLIMIT_FSIZE, &before_); }

  private:
    rlimit before_{};
    void (*previousSignal_)(int) = SIG_DFL;
};

}  // namespace velmora::test

// Sole ownership of one file descriptor, closed at the end of the scope that holds it.
#pragma once

#include <unistd.h>

#include <cerrno>
#include <utility>

namespace fjelmira::platform {

class UniqueFd {
  public:
    explicit UniqueFd(int fd) noexcept : fd_(fd) {}
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    UniqueFd(UniqueFd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept {
        if (this != &other) {
            Reset(std::exchange(other.fd_, -1));
        }
        return *this;
    }
    ~UniqueFd() { Reset(); }

    [[nodiscard]] int Get() const noexcept { return fd_; }
    explicit operator bool() const noexcept { return fd_ >= 0; }

    // Closes now and reports close's own result: a write may fail only here. 0 on success,
    // else the errno value.
    [[nodiscard]] int Close() noexcept {
        const int fd = std::exchange(fd_, -1);
        if (fd >= 0 && close(fd) != 0) {
            return errno;
        }
        return 0;
    }

  private:
    void Reset(int fd = -1) noexcept {
        const int old = std::exchange(fd_, fd);
        if (old >= 0) {
            close(old);
        }
    }

    int fd_;
};

}  // namespace fjelmira::platform

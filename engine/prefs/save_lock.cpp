/*
 * Takes an exclusive flock on a file beside the save and ties it to the object's lifetime. acquire
 * returns an object even when it fails, so the caller must look at the outcome; the descriptor
 * moves with the object and is closed by its last owner.
 */
#include "engine/prefs/save_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace hp {

SaveLock SaveLock::acquire(const std::filesystem::path& saveFile) {
  SaveLock lock;
  lock.path_ = saveFile.string() + ".lock";
  // O_NOFOLLOW: a link planted in its place must not make the game create or lock another file.
  const int fd = ::open(lock.path_.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  if (fd < 0) {
    lock.reason_ = "cannot open " + lock.path_.string() + ": " + std::strerror(errno);
    return lock;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // close may overwrite errno, so it is saved first.
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) {
      lock.outcome_ = Outcome::HeldElsewhere;
    } else {
      lock.reason_ = "cannot lock " + lock.path_.string() + ": " + std::strerror(error);
    }
    return lock;
  }
  lock.fd_ = fd;
  lock.outcome_ = Outcome::Held;
  return lock;
}

// The source is left with -1 and Failed, so its destructor cannot close the descriptor that now
// belongs here.
SaveLock::SaveLock(SaveLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      outcome_(std::exchange(other.outcome_, Outcome::Failed)),
      reason_(std::move(other.reason_)),
      path_(std::move(other.path_)) {}

SaveLock& SaveLock::operator=(SaveLock&& other) noexcept {
  if (this != &other) {
    // The old descriptor is closed before it is overwritten, or its lock would last until the
    // process ends.
    release();
    fd_ = std::exchange(other.fd_, -1);
    outcome_ = std::exchange(other.outcome_, Outcome::Failed);
    reason_ = std::move(other.reason_);
    path_ = std::move(other.path_);
  }
  return *this;
}

SaveLock::~SaveLock() { release(); }

void SaveLock::release() {
  if (fd_ >= 0) ::close(fd_);  // closing the only descriptor drops the lock
  fd_ = -1;
}

}  // namespace hp

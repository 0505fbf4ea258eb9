#pragma once
// One game at a time per save: an exclusive lock on "<save>.lock". The lock is the kernel's
// (flock), so it goes with the process that held it however that process ends; the file itself
// may stay behind and means nothing.
#include <filesystem>
#include <string>

namespace hp {

class SaveLock {
 public:
  enum class Outcome { Held, HeldElsewhere, Failed };

  /// Tries once, without waiting.
  static SaveLock acquire(const std::filesystem::path& saveFile);

  SaveLock() = default;
  SaveLock(SaveLock&& other) noexcept;
  SaveLock& operator=(SaveLock&& other) noexcept;
  SaveLock(const SaveLock&) = delete;
  SaveLock& operator=(const SaveLock&) = delete;
  ~SaveLock();

  Outcome outcome() const { return outcome_; }
  bool held() const { return outcome_ == Outcome::Held; }
  /// Why the lock was not taken (Failed), for the log.
  const std::string& reason() const { return reason_; }
  const std::filesystem::path& path() const { return path_; }

 private:
  void release();

  int fd_ = -1;
  Outcome outcome_ = Outcome::Failed;
  std::string reason_;
  std::filesystem::path path_;
};

}  // namespace hp

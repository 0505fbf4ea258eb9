/*
 * Inspects a path and the first 100 bytes of a file with plain system calls, and answers with a
 * reason text, or an empty string for no objection. The header check opens the file itself,
 * confirms through the descriptor that it is a regular file, then tests the fields in turn and
 * returns the first mismatch.
 */
#include "engine/prefs/save_file_checks.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace hp {

namespace {

std::uint32_t bigEndian16(const unsigned char* bytes) { return (std::uint32_t{bytes[0]} << 8) | bytes[1]; }
std::uint32_t bigEndian32(const unsigned char* bytes) {
  return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8) | bytes[3];
}

}  // namespace

std::string whyNotAPlainFile(const std::filesystem::path& path) {
  struct stat info {};
  // A missing file is no objection, but another lstat failure is returned as the reason, because
  // the file's kind is then unknown.
  if (::lstat(path.c_str(), &info) != 0) return errno == ENOENT ? std::string() : std::strerror(errno);
  switch (info.st_mode & S_IFMT) {
    case S_IFREG: return {};
    case S_IFLNK: return "it is a symbolic link";
    case S_IFDIR: return "it is a folder";
    case S_IFIFO: return "it is a FIFO";
    case S_IFSOCK: return "it is a socket";
    default: return "it is a device";
  }
}

std::string damagedHeaderReason(const std::filesystem::path& path) {
  // O_NONBLOCK and O_NOFOLLOW: should the path have turned into a FIFO or a link since it was
  // looked at, this neither hangs nor reads another file.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? std::string() : "cannot read its header: " + std::string(std::strerror(errno));
  struct stat info {};
  std::array<unsigned char, 100> header{};
  ssize_t got = -1;
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) got = ::pread(fd, header.data(), header.size(), 0);
  ::close(fd);
  if (!S_ISREG(info.st_mode)) return "it is not a plain file";
  if (got == 0) return {};  // a new, empty database
  if (got < static_cast<ssize_t>(header.size())) return "its header is cut short";

  // The 16 bytes compared are the 15 visible characters and the terminating zero.
  if (std::memcmp(header.data(), "SQLite format 3", 16) != 0) return "it is not a database";
  // 65536 does not fit in two bytes, so the header stores it as 1; bytes 0x10 0x00 give 4096.
  const std::uint32_t pageSize = bigEndian16(&header[16]) == 1 ? 65536 : bigEndian16(&header[16]);
  // A power of two shares no bit with the number below it: 4096 & 4095 is 0, while 1000 & 999 is
  // 992.
  if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0) return "its header names no page size";
  // 1 = rollback journal, 2 = write-ahead log; anything else SQLite treats as read-only or unreadable.
  if (header[18] < 1 || header[18] > 2 || header[19] < 1 || header[19] > 2) return "its header names no file format";
  // At 512 bytes per page, 32 reserved bytes leave 480 and pass; 33 leave 479 and fail.
  if (pageSize - header[20] < 480) return "its header reserves too much of each page";
  if (header[21] != 64 || header[22] != 32 || header[23] != 32) return "its header's payload fractions are wrong";
  if (bigEndian32(&header[44]) > 4) return "its header names an unknown schema format";
  if (bigEndian32(&header[56]) > 3) return "its header names an unknown text encoding";
  return {};
}

}  // namespace hp

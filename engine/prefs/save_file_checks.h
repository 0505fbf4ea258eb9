#pragma once
// Checks on the save's files made before SQLite is let near them.
#include <filesystem>
#include <string>

namespace hp {

/// Why `path` must not be opened or renamed: it exists and is not a plain file (a folder, a FIFO,
/// a device, a socket, or a symbolic link, wherever it points). Empty when it is absent or a plain
/// file. Looked at without following links and without opening anything.
std::string whyNotAPlainFile(const std::filesystem::path& path);

/// What is wrong with the 100-byte header of the database file at `path`, or empty when it reads
/// as the header of a database this SQLite can read and write (an empty file is a new database).
/// Catches what SQLite itself would take for a read-only or unsupported file rather than damage.
std::string damagedHeaderReason(const std::filesystem::path& path);

}  // namespace hp

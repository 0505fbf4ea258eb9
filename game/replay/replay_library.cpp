/*
 * Keeps the best recorded runs in memory and, when there is a folder, on disk. The best run of a
 * place and the daily ghost are looked up on disk at most once per session, noted in looked_, and
 * then answered from the cached record. Replacing either one looks it up first, so a file that
 * cannot be played is already in refused_ when replaceFile is about to write, and is moved aside.
 * If the folder cannot be made, folder_ is cleared and later calls work from memory.
 */
#include "game/replay/replay_library.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <ctime>

#include "engine/core/debug.h"
#include "game/replay/run_file.h"

namespace hp {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kExtension = ".replay";

std::string utcStamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  ::gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

std::string dailyPrefix(const std::string& date) { return "daily-" + date + "-"; }

/// "daily-<date>-0004210-2.replay" of that date: its score.
std::optional<std::int32_t> dailyScore(const std::string& name, const std::string& date) {
  const std::string prefix = dailyPrefix(date);
  if (name.rfind(prefix, 0) != 0 || name.size() <= prefix.size() + kExtension.size() ||
      name.compare(name.size() - kExtension.size(), kExtension.size(), kExtension) != 0) {
    return std::nullopt;
  }
  // For the date 2024-05-01 the middle of such a name is "0004210-2": from_chars reads base ten,
  // so the leading zeros do no harm, gives 4210 and must stop at a '-'. No digits, a number too
  // big for 32 bits or a missing '-' means the file is not a daily run.
  const std::string_view middle(name.data() + prefix.size(), name.size() - prefix.size() - kExtension.size());
  std::int32_t score = 0;
  const auto [end, ec] = std::from_chars(middle.data(), middle.data() + middle.size(), score);
  if (ec != std::errc() || end == middle.data() || end == middle.data() + middle.size() || *end != '-') {
    return std::nullopt;
  }
  return score;
}

// Padding to seven digits makes the names of one day sort by score as text up to 9999999; longer
// scores are written whole, and negative ones as 0.
std::string paddedScore(std::int32_t score) {
  char text[16];
  std::snprintf(text, sizeof text, "%07d", std::max(score, 0));
  return text;
}

}  // namespace

ReplayLibrary::ReplayLibrary(fs::path folder, std::string gameVersion)
    : folder_(std::move(folder)), gameVersion_(std::move(gameVersion)) {}

// Ranges are compared directly instead of calling isalnum, so the answer does not depend on the
// locale. With no dots or slashes let through, a name cannot add a folder level of its own.
bool ReplayLibrary::safeName(const std::string& name) {
  if (name.empty() || name.size() > 64) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
  });
}

fs::path ReplayLibrary::bestFile(const std::string& place) const { return folder_ / ("best-" + place + ".replay"); }
fs::path ReplayLibrary::dailyGhostFile() const { return folder_ / "daily-ghost.replay"; }

// Clearing the folder on failure switches the rest of the session to memory, so the error is
// logged once and later calls return false at the first line.
bool ReplayLibrary::ensureFolder() {
  if (folder_.empty()) return false;
  std::error_code error;
  fs::create_directories(folder_, error);
  if (error || !fs::is_directory(folder_, error)) {
    Debug::error("Replays are kept for this session only: cannot make the folder " + folder_.string());
    folder_.clear();
    return false;
  }
  return true;
}

void ReplayLibrary::setAside(const fs::path& file) const {
  std::error_code error;
  if (!fs::exists(file, error)) return;
  fs::path aside = file.string() + ".refused-" + utcStamp();
  for (int n = 2; fs::exists(aside, error); ++n)
    aside = file.string() + ".refused-" + utcStamp() + "-" + std::to_string(n);
  fs::rename(file, aside, error);
  if (error) {
    Debug::error("Replay " + file.string() + " cannot be played and cannot be moved aside (" + error.message() + ")");
  } else {
    Debug::warning("Replay " + file.string() + " cannot be played; moved aside as " + aside.string());
  }
}

// refused_ is mutable because this const method notes the outcome; a later load that succeeds
// clears the mark, so the latest attempt counts.
std::shared_ptr<const RunRecord> ReplayLibrary::load(const fs::path& file, bool poses) const {
  RunFileResult result = loadRunFile(file, {gameVersion_, poses});
  if (!result.record) {
    Debug::error("Replay refused: " + result.error);
    refused_.insert(file);
    return nullptr;
  }
  refused_.erase(file);
  return std::make_shared<const RunRecord>(std::move(*result.record));
}

void ReplayLibrary::replaceFile(const fs::path& file, const RunRecord& run, bool poses) {
  // A stored file that could not be played is kept aside, not written over.
  if (refused_.count(file)) {
    setAside(file);
    refused_.erase(file);
  }
  writeRunFile(file, run, poses);
}

std::shared_ptr<const RunRecord> ReplayLibrary::best(const std::string& place) {
  if (!safeName(place)) return nullptr;
  // With a folder, insert tells whether the place is new: only the first call reads the file, and
  // a missing or refused one is remembered as null, not tried again. Without a folder looked_
  // stays untouched and the map holds the only copy.
  if (folder_.empty() || !looked_.insert(place).second) return best_[place];
  std::error_code error;
  if (fs::exists(bestFile(place), error)) best_[place] = load(bestFile(place));
  return best_[place];
}

bool ReplayLibrary::keepIfBest(const RunRecord& run) {
  const std::string& place = run.header.place;
  if (!run.header.challenge.empty()) return false;
  if (!safeName(place)) {
    Debug::warning("Replay not kept: the place \"" + place + "\" cannot name a file");
    return false;
  }
  const std::shared_ptr<const RunRecord> kept = best(place);
  if (kept && kept->results.score >= run.results.score) return false;
  best_[place] = std::make_shared<const RunRecord>(run);
  if (ensureFolder()) replaceFile(bestFile(place), run, true);
  Debug::log("Best run of " + place + " kept: " + std::to_string(run.results.score) + " points");
  return true;
}

std::vector<DailyRun> ReplayLibrary::dailyRuns(const std::string& date) const {
  std::vector<DailyRun> runs;
  if (folder_.empty()) {
    if (const auto it = dailyInMemory_.find(date); it != dailyInMemory_.end()) runs = it->second;
  } else if (safeName(date)) {
    std::error_code error;
    for (fs::directory_iterator it(folder_, error), end; !error && it != end; it.increment(error)) {
      if (!it->is_regular_file(error)) continue;
      const std::string name = it->path().filename().string();
      if (const auto score = dailyScore(name, date)) runs.push_back({*score, it->path(), nullptr});
    }
  }
  // Equal scores fall back to the file path; runs kept in memory have empty paths, so the stable
  // sort leaves them in the order they were stored.
  std::stable_sort(runs.begin(), runs.end(), [](const DailyRun& a, const DailyRun& b) {
    return a.score != b.score ? a.score > b.score : a.file < b.file;
  });
  return runs;
}

std::shared_ptr<const RunRecord> ReplayLibrary::dailyBest(const std::string& date) {
  if (!folder_.empty() && looked_.insert("daily-ghost").second) {
    std::error_code error;
    if (fs::exists(dailyGhostFile(), error)) dailyGhost_ = load(dailyGhostFile());
  }
  // The cached ghost belongs to a single day; asked for another date, it stays cached and null is
  // returned.
  return dailyGhost_ && dailyGhost_->header.challenge == date ? dailyGhost_ : nullptr;
}

bool ReplayLibrary::keepDaily(const RunRecord& run) {
  const std::string& date = run.header.challenge;
  if (!safeName(date)) return false;
  std::vector<DailyRun> runs = dailyRuns(date);
  // The list is sorted best first, so back() is the lowest kept score: a full day whose lowest is
  // 100 turns away 100 and takes 101. Testing the size first also keeps back() off an empty list.
  if (runs.size() >= kDailyKept && run.results.score <= runs.back().score) return false;
  auto copy = std::make_shared<const RunRecord>(run);
  if (runs.empty() || run.results.score > runs.front().score) {
    dailyBest(date);  // reads the file first, so that one which cannot be played is kept aside
    dailyGhost_ = copy;
    if (ensureFolder()) replaceFile(dailyGhostFile(), run, true);
  }
  if (!ensureFolder()) {
    auto& kept = dailyInMemory_[date];
    kept.push_back({run.results.score, {}, copy});
    std::stable_sort(kept.begin(), kept.end(), [](const DailyRun& a, const DailyRun& b) { return a.score > b.score; });
    if (kept.size() > kDailyKept) kept.resize(kDailyKept);
    return true;
  }
  fs::path file;
  std::error_code error;
  for (int n = 1;; ++n) {
    file = folder_ / (dailyPrefix(date) + paddedScore(run.results.score) + "-" + std::to_string(n) + ".replay");
    if (!fs::exists(file, error)) break;
  }
  if (!writeRunFile(file, run, false)) return false;
  // Listing again after the write counts the new file too. Deleting the surplus only now means
  // that a failed write costs no older run.
  runs = dailyRuns(date);
  for (std::size_t i = kDailyKept; i < runs.size(); ++i) fs::remove(runs[i].file, error);
  Debug::log("Challenge run of " + date + " kept: " + std::to_string(run.results.score) + " points");
  return true;
}

}  // namespace hp

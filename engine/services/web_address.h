#pragma once
// Opening web addresses on the desktop: only well-formed http and https addresses, handed to the
// system opener as one argument, without a shell. Headless runs only log them.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/application.h"

namespace hp {

/// Empty when `url` is an address we open; otherwise why it is refused.
std::optional<std::string> webAddressProblem(std::string_view url);

/// `text` fit to stand inside an address's query (a link passed as a parameter): every byte but
/// the unreserved ones (letters, digits, "-._~") as %XX.
std::string percentEncode(std::string_view text);

class DesktopUrlOpener : public UrlOpener {
 public:
  /// Starts argv[0] with the arguments, no shell; true once it has started.
  using Spawn = std::function<bool(const std::vector<std::string>& argv)>;

  /// The system opener: "open" on macOS, "xdg-open" elsewhere, started with posix_spawnp.
  DesktopUrlOpener();
  explicit DesktopUrlOpener(Spawn spawn, std::string opener = systemOpener());

  /// Refuses (with a log line) anything but a plain http or https address.
  bool open(const std::string& url) override;

  static std::string systemOpener();
  /// Spawns without waiting; the child is reaped in the background so it leaves no zombie.
  static bool spawnDetached(const std::vector<std::string>& argv);

 private:
  Spawn spawn_;
  std::string opener_;
};

/// The opener of headless runs: checks an address like the desktop one and logs it, opening
/// nothing, so a bot or a test pressing a link never starts a browser.
class LoggingUrlOpener : public UrlOpener {
 public:
  bool open(const std::string& url) override;
  /// The addresses it was asked to open and accepted, in order.
  const std::vector<std::string>& opened() const { return opened_; }

 private:
  std::vector<std::string> opened_;
};

}  // namespace hp

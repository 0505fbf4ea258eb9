/*
 * Decides whether a string is a web address fit to open and, for the desktop opener, starts a
 * helper program with it. webAddressProblem runs the checks in order: characters, scheme, host and
 * port, then path, query and fragment. The first failure comes back as a phrase that completes a
 * log line. Both openers go through this check before doing anything else, so they accept the same
 * addresses. Launching goes through a replaceable function whose default is spawnDetached.
 */
#include "engine/services/web_address.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <thread>

#include "engine/core/debug.h"

extern char** environ;

namespace hp {

namespace {

// The cast matters because the cctype functions are undefined for negative values other than EOF,
// and a plain char can be negative for bytes from 0x80 up.
bool isAlnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }
bool isHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

/// Characters an address may carry at all. Quotes, ';', '$' and '\' are left out even where the
/// address grammar would allow them: on Linux the opener is a shell script, and a game link never
/// needs them.
bool allowedCharacter(char c) {
  if (isAlnum(c)) return true;
  constexpr std::string_view punctuation = "-._~:/?#[]@!&()*+,=%";
  return punctuation.find(c) != std::string_view::npos;
}

// Reports the first offending character only. Spaces, control characters and non-ASCII bytes are
// tested ahead of the general list so that each gets its own wording, and an unprintable byte is
// never copied into the message.
std::optional<std::string> characterProblem(std::string_view url) {
  for (char c : url) {
    const auto u = static_cast<unsigned char>(c);
    if (c == ' ') return "it contains a space";
    if (u < 0x20 || u == 0x7f) return "it contains a control character";
    if (u >= 0x80) return "it contains a byte outside ASCII (it must be percent-encoded)";
    if (!allowedCharacter(c)) return std::string("it contains the character ") + c;
  }
  return std::nullopt;
}

// Takes the text between "://" and the first '/', '?' or '#'. A bracketed IPv6 host is split off
// first because its own colons would otherwise be read as the start of a port: "[::1]:8080" gives
// the host "::1" and the port "8080". The bracketed text is checked for its characters only, not
// for a valid IPv6 layout.
std::optional<std::string> hostProblem(std::string_view authority) {
  if (authority.empty()) return "it has no host";
  if (authority.find('@') != std::string_view::npos) return "it carries a user name before the host";
  std::string_view host = authority;
  std::string_view port;
  if (host.front() == '[') {
    const std::size_t close = host.find(']');
    if (close == std::string_view::npos) return "its IPv6 host is not closed by ']'";
    for (char c : host.substr(1, close - 1)) {
      if (!isHex(c) && c != ':' && c != '.') return "its IPv6 host is malformed";
    }
    if (close == 1) return "its IPv6 host is empty";
    const std::string_view after = host.substr(close + 1);
    if (!after.empty() && after.front() != ':') return "something follows its IPv6 host";
    if (!after.empty()) port = after.substr(1);
    if (after == ":") return "its port is empty";
  } else {
    const std::size_t colon = host.find(':');
    if (colon != std::string_view::npos) {
      port = host.substr(colon + 1);
      host = host.substr(0, colon);
      if (port.empty()) return "its port is empty";
    }
    if (host.empty()) return "it has no host";
    std::size_t labelStart = 0;
    // The loop runs one step past the end so that the last label is checked like the others.
    for (std::size_t i = 0; i <= host.size(); ++i) {
      if (i == host.size() || host[i] == '.') {
        const std::string_view label = host.substr(labelStart, i - labelStart);
        // One final dot is accepted, as in "example.com.", where the last label is empty but
        // others came before it. "a..b" and "." are still refused.
        const bool trailingDot = i == host.size() && label.empty() && labelStart > 0;
        if (!trailingDot && (label.empty() || label.front() == '-' || label.back() == '-')) {
          return "its host name is malformed";
        }
        labelStart = i + 1;
      } else if (!isAlnum(host[i]) && host[i] != '-') {
        return "its host name is malformed";
      }
    }
  }
  if (!port.empty()) {
    // Five characters at most, all digits, means std::stoi below can neither overflow nor throw.
    // 65535 passes and 65536 is refused.
    if (port.size() > 5) return "its port is out of range";
    for (char c : port) {
      if (!std::isdigit(static_cast<unsigned char>(c))) return "its port is not a number";
    }
    if (std::stoi(std::string(port)) > 65535) return "its port is out of range";
  }
  return std::nullopt;
}

std::optional<std::string> restProblem(std::string_view rest) {
  bool inFragment = false;
  for (std::size_t i = 0; i < rest.size(); ++i) {
    const char c = rest[i];
    if (c == '[' || c == ']') return "it has '[' or ']' outside the host";
    if (c == '#') {
      if (inFragment) return "it has more than one '#'";
      inFragment = true;
    }
    // The length test comes first so that neither look-ahead reads past the end. In "/a%4" the '%'
    // is at index 2 of 4, and 2 + 2 >= 4 refuses it.
    if (c == '%' && (i + 2 >= rest.size() || !isHex(rest[i + 1]) || !isHex(rest[i + 2]))) {
      return "it has a '%' that is not followed by two hex digits";
    }
  }
  return std::nullopt;
}

}  // namespace

// Works byte by byte, so a UTF-8 character becomes several escapes: a space gives "%20" and "é"
// gives "%C3%A9". An existing '%' is encoded again as "%25", so text should be passed through
// once.
std::string percentEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    // Unsigned, so that the shift below yields 0 to 15 for bytes from 0x80 up rather than a
    // negative index.
    const auto u = static_cast<unsigned char>(c);
    if (isAlnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out.push_back(c);
    } else {
      out.push_back('%');
      out.push_back(kHex[u >> 4]);
      out.push_back(kHex[u & 0xf]);
    }
  }
  return out;
}

std::optional<std::string> webAddressProblem(std::string_view url) {
  if (url.empty()) return "it is empty";
  if (auto problem = characterProblem(url)) return problem;
  const std::size_t colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0) return "it has no scheme";
  const std::string scheme = lower(url.substr(0, colon));
  if (scheme != "http" && scheme != "https") return "only http and https addresses are opened, not " + scheme + ":";
  if (url.substr(colon, 3) != "://") return "'" + scheme + ":' is not followed by '//'";
  const std::string_view afterScheme = url.substr(colon + 3);
  // With no '/', '?' or '#' this is npos; substr then takes the whole remainder as the authority,
  // and there is no rest to check.
  const std::size_t authorityEnd = afterScheme.find_first_of("/?#");
  const std::string_view authority = afterScheme.substr(0, authorityEnd);
  if (auto problem = hostProblem(authority)) return problem;
  if (authorityEnd != std::string_view::npos) return restProblem(afterScheme.substr(authorityEnd));
  return std::nullopt;
}

DesktopUrlOpener::DesktopUrlOpener() : DesktopUrlOpener(&DesktopUrlOpener::spawnDetached) {}

DesktopUrlOpener::DesktopUrlOpener(Spawn spawn, std::string opener)
    : spawn_(std::move(spawn)), opener_(std::move(opener)) {}

std::string DesktopUrlOpener::systemOpener() {
#if defined(__APPLE__)
  return "open";
#else
  return "xdg-open";
#endif
}

bool DesktopUrlOpener::open(const std::string& url) {
  if (auto problem = webAddressProblem(url)) {
    Debug::warning("openURL: refused to open \"" + url + "\": " + *problem);
    return false;
  }
  // The check above guarantees that the address begins with http or https, so the opener cannot
  // take it for a command-line option. An empty spawn function counts as a failure to start.
  if (!spawn_ || !spawn_({opener_, url})) {
    Debug::error("openURL: could not start " + opener_ + " for " + url);
    return false;
  }
  Debug::log("openURL: " + url);
  return true;
}

bool LoggingUrlOpener::open(const std::string& url) {
  if (auto problem = webAddressProblem(url)) {
    Debug::warning("openURL: refused to open \"" + url + "\": " + *problem);
    return false;
  }
  Debug::log("openURL (not opened: this run starts no browser): " + url);
  opened_.push_back(url);
  return true;
}

bool DesktopUrlOpener::spawnDetached(const std::vector<std::string>& argv) {
  if (argv.empty()) return false;
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  // posix_spawnp wants non-const pointers. They point into the strings of argv, which stay alive
  // for the whole call, and the list must end with a null pointer.
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
  // The error number is the return value, not errno. Success says only that the child was created;
  // its exit status is later collected and dropped.
  if (rc != 0) {
    Debug::error("openURL: " + argv[0] + ": " + std::strerror(rc));
    return false;
  }
  // Takes pid by value because this function returns while the thread may still be waiting. The
  // wait is repeated when a signal interrupts it.
  std::thread([pid] {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

}  // namespace hp

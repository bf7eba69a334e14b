// The user's login and the station name (see user_identity.h).
#include "platform/config/user_identity.h"

#include <pwd.h>
#include <unistd.h>

#include <cctype>

namespace platform {

std::string LoginName() {
  const passwd* user = getpwuid(geteuid());
  return user && user->pw_name ? user->pw_name : "";
}

// Tries standard input, output and error in turn, so a terminal is found even if one or two are
// redirected. "/dev/pts/3" loses its prefix, then its slash, and ends as "PTS3" plus four blanks.
std::string StationId() {
  std::string source;
  for (int fd = 0; fd <= 2 && source.empty(); ++fd) {
    if (const char* tty = ttyname(fd)) {
      source = tty;
      if (source.compare(0, 5, "/dev/") == 0) source.erase(0, 5);
    }
  }
  if (source.empty()) source = LoginName();
  std::string id;
  for (char c : source) {
    if (std::isalnum(static_cast<unsigned char>(c)) && id.size() < 8)
      id += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  // Shorter names get trailing blanks, so the result is eight characters even for an empty source.
  id.resize(8, ' ');
  return id;
}

}  // namespace platform

// DOS file names ("F:DATA\APVEND.RND") as the programs build and compare them, turned into
// Linux paths at this edge only: the drive letter through the drive map of the suite
// configuration, "\" to "/", upper case kept. A name without a drive stays relative to the
// current directory.
//
//   TranslateDosName("F:DATA\\APVEND.RND", {{'F', "/srv/acme"}}, path)
//     -> true, path "/srv/acme/DATA/APVEND.RND"
#pragma once

#include <map>
#include <string>

namespace platform {

// False when the name has a drive letter that the map does not hold.
bool TranslateDosName(const std::string& dosName, const std::map<char, std::string>& driveMap,
                      std::string& path);

// The same through the drive map of this machine's configuration.
bool DosNameToPath(const std::string& dosName, std::string& path);

}  // namespace platform

// The data directory as the printer files' place.
#include "lib/print/report_destination.h"

#include "lib/frame/common_functions.h"
#include "platform/files/dos_names.h"

std::string DefaultPortDirectory() {
  // The directory part of a data file's name, through the drive map.
  std::string path;
  if (!platform::DosNameToPath(BuildDataFileName("LPT"), path)) return "";
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash);
}

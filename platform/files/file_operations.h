// Deleting and renaming files by DOS name. As on a DOS network drive, a file that another
// user (or another open of this program) has open cannot be deleted or renamed: that
// raises 75, which the handler retries like a lock. A missing file raises 53; renaming onto
// a name that exists raises 58.
#pragma once

#include <source_location>
#include <string>

namespace platform {

bool DeleteFile(const std::string& dosName,
                std::source_location where = std::source_location::current());
bool RenameFile(const std::string& fromDosName, const std::string& toDosName,
                std::source_location where = std::source_location::current());

}  // namespace platform

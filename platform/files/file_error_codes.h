// The system's run-time error code for a failed file operation's errno: what the DOS file
// services reported in the same situation.
#pragma once

namespace platform {

enum class FileOperation { Open, Create, Lock, ReadWrite, DeleteOrRename };

int FileErrorCode(int errnoValue, FileOperation operation);

}  // namespace platform

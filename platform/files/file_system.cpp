// The real file services: thin wrappers over the POSIX calls.
#include "platform/files/file_system.h"

#include <cerrno>
#include <cstdio>  // renameat2, RENAME_NOREPLACE
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// Hands file requests to the POSIX calls and folds errno into a negative return value, so that
// callers test one number. They reach these methods through Os(), which gives the object in a
// single program-wide slot. The slot starts with the real services and changes through
// InstallFileSystem, so a replacement has to be installed before the calls it is meant to catch.
int Result(long rc) { return rc < 0 ? -errno : static_cast<int>(rc); }

FileSystem& RealFileSystem() {
  static FileSystem real;
  return real;
}

// Returns a reference to the pointer, so that InstallFileSystem can assign through it. The local
// static is set on first use, whatever the order in which other statics start.
FileSystem*& Installed() {
  static FileSystem* current = &RealFileSystem();
  return current;
}

}  // namespace

int FileSystem::Open(const std::string& path, int flags, int mode) {
  return Result(::open(path.c_str(), flags, mode));
}

int FileSystem::Close(int fd) { return Result(::close(fd)); }

// Result is not used here because its int would narrow a large byte count.
long FileSystem::PRead(int fd, void* buffer, std::size_t count, std::int64_t offset) {
  long n = ::pread(fd, buffer, count, offset);
  return n < 0 ? -errno : n;
}

long FileSystem::PWrite(int fd, const void* buffer, std::size_t count, std::int64_t offset) {
  long n = ::pwrite(fd, buffer, count, offset);
  return n < 0 ? -errno : n;
}

std::int64_t FileSystem::Size(int fd) {
  struct stat s {};
  if (::fstat(fd, &s) != 0) return -errno;
  return s.st_size;
}

int FileSystem::Truncate(int fd, std::int64_t length) { return Result(::ftruncate(fd, length)); }

int FileSystem::DataSync(int fd) { return Result(::fdatasync(fd)); }

// Offset 0 with length 0 means from the start to the end of the file.
int FileSystem::StartWriteBack(int fd) {
  return Result(::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE));
}

int FileSystem::ChangeMode(int fd, int mode) { return Result(::fchmod(fd, mode)); }

int FileSystem::FileMode(int fd) {
  struct stat s {};
  if (::fstat(fd, &s) != 0) return -errno;
  return static_cast<int>(s.st_mode);
}

// The flags are read first so that the others stay as they are.
int FileSystem::ClearNonBlocking(int fd) {
  int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0) return -errno;
  return Result(::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK));
}

// The empty braces also zero l_pid, which open-file-description locks require.
int FileSystem::SetLock(int fd, short type, std::int64_t start, std::int64_t length) {
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = start;
  lock.l_len = length;
  return Result(::fcntl(fd, F_OFD_SETLK, &lock));
}

int FileSystem::IdentityOf(int fd, FileIdentity& identity) {
  struct stat s {};
  if (::fstat(fd, &s) != 0) return -errno;
  identity = {static_cast<std::uint64_t>(s.st_dev), static_cast<std::uint64_t>(s.st_ino)};
  return 0;
}

// stat follows symbolic links, so the identity is that of the file a link leads to.
int FileSystem::IdentityOfPath(const std::string& path, FileIdentity& identity) {
  struct stat s {};
  if (::stat(path.c_str(), &s) != 0) return -errno;
  identity = {static_cast<std::uint64_t>(s.st_dev), static_cast<std::uint64_t>(s.st_ino)};
  return 0;
}

int FileSystem::Unlink(const std::string& path) { return Result(::unlink(path.c_str())); }

int FileSystem::RenameNoReplace(const std::string& from, const std::string& to) {
  return Result(::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE));
}

int FileSystem::Rename(const std::string& from, const std::string& to) {
  return Result(::rename(from.c_str(), to.c_str()));
}

int FileSystem::SyncDirectory(const std::string& directory) {
  int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return -errno;
  // The error is taken before close, which could overwrite errno.
  int rc = ::fsync(fd) < 0 ? -errno : 0;
  ::close(fd);
  return rc;
}

FileSystem& Os() { return *Installed(); }

void InstallFileSystem(FileSystem* fileSystem) {
  Installed() = fileSystem ? fileSystem : &RealFileSystem();
}

}  // namespace platform

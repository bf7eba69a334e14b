// The operating system's file services, as the record files use them: one small interface
// whose calls tests can replace (a subclass that makes the Nth write fail, say) by installing
// it with InstallFileSystem. Every call returns its result, or minus the errno on failure.
//
//   class FullDisk : public platform::FileSystem {
//     long PWrite(int fd, const void* b, std::size_t n, std::int64_t at) override {
//       return --writesLeft < 0 ? -ENOSPC : FileSystem::PWrite(fd, b, n, at);
//     }
//   };
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

// Which file a descriptor or a name stands for, to notice a file replaced on disk.
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  bool operator==(const FileIdentity&) const = default;
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  virtual int Open(const std::string& path, int flags, int mode);
  virtual int Close(int fd);
  virtual long PRead(int fd, void* buffer, std::size_t count, std::int64_t offset);
  virtual long PWrite(int fd, const void* buffer, std::size_t count, std::int64_t offset);
  virtual std::int64_t Size(int fd);
  virtual int Truncate(int fd, std::int64_t length);
  virtual int DataSync(int fd);
  // Starts writing the file's changed pages to the disk without waiting for them, so that
  // the syncs of several files that follow overlap.
  virtual int StartWriteBack(int fd);
  virtual int ChangeMode(int fd, int mode);
  // The st_mode of the open file (its type and permissions).
  virtual int FileMode(int fd);
  virtual int ClearNonBlocking(int fd);
  // An open-file-description lock (F_OFD_SETLK, never waits); type F_RDLCK, F_WRLCK or
  // F_UNLCK over length bytes from start.
  virtual int SetLock(int fd, short type, std::int64_t start, std::int64_t length);
  virtual int IdentityOf(int fd, FileIdentity& identity);
  virtual int IdentityOfPath(const std::string& path, FileIdentity& identity);
  virtual int Unlink(const std::string& path);
  // Refuses (EEXIST) when to already exists, as the DOS rename did.
  virtual int RenameNoReplace(const std::string& from, const std::string& to);
  // Puts from in the place of to in one step (the whole-file rebuilds).
  virtual int Rename(const std::string& from, const std::string& to);
  // Makes the names in the directory (created, renamed, removed) reach the disk.
  virtual int SyncDirectory(const std::string& directory);
};

FileSystem& Os();
// nullptr puts the real one back; the caller keeps ownership of what it installs.
void InstallFileSystem(FileSystem* fileSystem);

}  // namespace platform

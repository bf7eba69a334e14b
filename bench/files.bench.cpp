// What the record files, the index search and the heap sorts cost: a record read through the
// locked read path against a plain pread of the same records, a key search in a full
// 32,000-entry index, and heap sorts of 32,000 keys in memory and in a file.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <random>

#include "lib/index/key_search.h"
#include "lib/index/sorting.h"
#include "platform/files/file_locks.h"
#include "platform/files/file_system.h"
#include "platform/files/record_files.h"

namespace {

constexpr int kRecords = 32000;

std::string Directory() {
  static std::string dir = [] {
    char pattern[] = "/tmp/quorvane-bench-XXXXXX";
    std::string made = mkdtemp(pattern);
    std::atexit([] { std::filesystem::remove_all(Directory()); });
    return made;
  }();
  return dir;
}

// APBKET-like: 32,000 records of 128 bytes.
const std::string& LedgerFile() {
  static std::string name = [] {
    std::string path = Directory() + "/APBKET.RND";
    platform::OpenRecordFile(5, path, 128);
    for (int r = 1; r <= kRecords; ++r) platform::PutRecord(5, r, std::string(128, 'a' + r % 26));
    platform::CloseFile(5);
    return path;
  }();
  return name;
}

std::string Key(int i) {
  char key[8];
  std::snprintf(key, sizeof key, "V%05d", i * 3);
  return key;
}

// APINDEX-like: 32,000 sorted entries.
void MakeIndex() {
  static bool made = [] {
    platform::OpenRecordFile(2, Directory() + "/APINDEX.RND", 8);
    std::int16_t count = kRecords;
    std::string header(8, ' ');
    std::memcpy(header.data(), &count, 2);
    platform::PutRecord(2, 1, header);
    for (int i = 1; i <= kRecords; ++i) {
      auto pointer = static_cast<std::int16_t>(i);
      std::string entry = Key(i) + "  ";
      std::memcpy(entry.data() + 6, &pointer, 2);
      platform::PutRecord(2, i + 1, entry);
    }
    return true;
  }();
  (void)made;
}

void LockedRecordRead(benchmark::State& state) {
  platform::OpenRecordFile(5, LedgerFile(), 128);
  std::mt19937 random(1);
  std::string bytes;
  for (auto _ : state) {
    platform::GetRecord(5, static_cast<std::int32_t>(random() % kRecords + 1), bytes);
    benchmark::DoNotOptimize(bytes.data());
  }
  platform::CloseFile(5);
}
BENCHMARK(LockedRecordRead);

void PlainPread(benchmark::State& state) {
  int fd = platform::Os().Open(LedgerFile(), O_RDONLY, 0);
  std::mt19937 random(1);
  char bytes[128];
  for (auto _ : state) {
    std::int64_t offset = static_cast<std::int64_t>(random() % kRecords) * 128;
    benchmark::DoNotOptimize(platform::Os().PRead(fd, bytes, sizeof bytes, offset));
  }
  platform::Os().Close(fd);
}
BENCHMARK(PlainPread);

// The floor of the locked read path: its three system calls and nothing else.
void SharedLockPreadUnlock(benchmark::State& state) {
  int fd = platform::Os().Open(LedgerFile(), O_RDONLY, 0);
  std::mt19937 random(1);
  char bytes[128];
  for (auto _ : state) {
    std::int64_t offset = static_cast<std::int64_t>(random() % kRecords) * 128;
    platform::Os().SetLock(fd, F_RDLCK, offset, 128);
    benchmark::DoNotOptimize(platform::Os().PRead(fd, bytes, sizeof bytes, offset));
    platform::Os().SetLock(fd, F_UNLCK, offset, 128);
  }
  platform::Os().Close(fd);
}
BENCHMARK(SharedLockPreadUnlock);

void IndexSearch(benchmark::State& state) {
  MakeIndex();
  std::mt19937 random(2);
  std::int16_t found, entry, recordNumber;
  for (auto _ : state) {
    // Half the keys are there, half fall between two entries.
    int i = static_cast<int>(random() % kRecords) + 1;
    std::string key = Key(i);
    if (random() % 2) key[5] = static_cast<char>(key[5] + 1);
    SPEBINRY(FirstIndexArea(2), kRecords, key, found, entry, recordNumber);
    benchmark::DoNotOptimize(recordNumber);
  }
}
BENCHMARK(IndexSearch);

std::vector<std::string> RandomKeys(unsigned seed) {
  std::mt19937 random(seed);
  std::vector<std::string> keys(kRecords);
  for (std::string& key : keys) {
    for (int c = 0; c < 6; ++c) key += static_cast<char>('0' + random() % 43);
  }
  return keys;
}

void HeapSortList(benchmark::State& state) {
  std::vector<std::string> keys = RandomKeys(3);
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<std::string> list = keys;
    state.ResumeTiming();
    SPIHEAPS(1, 6, kRecords, list);
    benchmark::DoNotOptimize(list.data());
  }
}
BENCHMARK(HeapSortList)->Unit(benchmark::kMillisecond);

void HeapSortFile(benchmark::State& state) {
  std::vector<std::string> keys = RandomKeys(4);
  // A work file, locked for the program's run as the programs do.
  platform::OpenRecordFile(11, Directory() + "/QPAYIV00.NEW", 6);
  platform::LockFile(11);
  for (auto _ : state) {
    state.PauseTiming();
    for (int r = 1; r <= kRecords; ++r) platform::PutRecord(11, r, keys[r - 1]);
    state.ResumeTiming();
    SPEHEAPS(1, 6, kRecords, 11, 6);
  }
  platform::CloseFile(11);
}
BENCHMARK(HeapSortFile)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

/*
 * Stands in for the keyboard and clock and resets screen and shared state between tests. The
 * platform layer owns the installed key source and clock, while raw pointers kept here let later
 * calls add keys or move the time. Keys come out in the order queued, and a blocking read of an
 * empty queue ends in KeysExhaustedError.
 */
#include "tests/support/test_keys.h"

#include <memory>

#include "platform/clock/clock.h"
#include "platform/keyboard/keyboard.h"
#include "platform/video/video_memory.h"

namespace testsupport {
namespace {

class QueueSource : public platform::KeySource {
 public:
  std::deque<std::string> keys;
  std::optional<std::string> Read(bool wait) override {
    if (keys.empty()) {
      // Only a waiting read runs into the hook; a poll just finds no key.
      if (wait) platform::KeysExhausted();
      return std::nullopt;
    }
    std::string key = keys.front();
    keys.pop_front();
    return key;
  }
};

QueueSource* queue = nullptr;

[[noreturn]] void ThrowExhausted() { throw KeysExhaustedError(); }

class FakeClock : public platform::Clock {
 public:
  double now;
  explicit FakeClock(double start) : now(start) {}
  double SecondsSinceMidnight() override { return now; }
  std::string TimeText() override {
    int t = static_cast<int>(now);
    char text[16];
    // Fractions of a second are cut off: 45296.7 gives 12:34:56.
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", t / 3600 % 24, t / 60 % 60, t % 60);
    return text;
  }
  std::string DateText() override { return "12-27-1991"; }
  void Sleep(double seconds) override {
    now += seconds;
    // Wraps at midnight by one day at most: 86390 plus 20 becomes 10. The date text does not
    // change.
    if (now >= 86400) now -= 86400;
  }
};

FakeClock* fakeClock = nullptr;

}  // namespace

void UseKeys(std::deque<std::string> keys) {
  auto source = std::make_unique<QueueSource>();
  source->keys = std::move(keys);
  // Taken before the move below, which leaves source empty.
  queue = source.get();
  platform::InstallKeySource(std::move(source));
  platform::SetKeysExhaustedHook(&ThrowExhausted);
}

void TypeKeys(std::string_view text) {
  if (!queue) UseKeys({});
  for (char c : text) queue->keys.emplace_back(1, c);
}

void AddKey(std::string_view key) {
  if (!queue) UseKeys({});
  queue->keys.emplace_back(key);
}

void PlayKeys(const std::vector<std::string_view>& script) {
  for (std::string_view step : script) {
    // The leading NUL keeps the step whole as one key code, whereas "Y\r" is split into two keys.
    if (!step.empty() && step[0] == '\0') {
      AddKey(step);
    } else {
      TypeKeys(step);
    }
  }
}

std::size_t KeysLeft() { return queue ? queue->keys.size() : 0; }

void UseFakeClock(double secondsSinceMidnight) {
  auto clock = std::make_unique<FakeClock>(secondsSinceMidnight);
  fakeClock = clock.get();
  platform::InstallClock(std::move(clock));
}

void AdvanceClock(double seconds) {
  if (fakeClock) fakeClock->Sleep(seconds);
}

}  // namespace testsupport

#include "lib/frame/shared_state.h"
#include "lib/frame/start_up_defaults.h"

namespace testsupport {

void ResetMachine() {
  platform::Video().SetColor(7, 0);
  platform::Video().Clear();
  platform::Video().ShowCursor(false);
  // The blank state comes first, then the start-up defaults, then the test's own values; any other
  // order would overwrite the later ones.
  Shared() = SharedState{};
  FillStartUpDefaults(Shared());
  Shared().countryCode = "U";
  Shared().dateOrder = "2";
  Shared().programSuffix = "";
  Shared().passwordLevel = "9";
  // Drops keys an earlier test left unread.
  UseKeys({});
}

}  // namespace testsupport

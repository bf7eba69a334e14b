/*
 * Supplies the one clock of the process, to which the header's inline functions pass their calls.
 * The system clock is made on first use and reads local time afresh on each call. Installing
 * another destroys the one before, so a reference from CurrentClock must not be kept across
 * InstallClock.
 */
#include "platform/clock/clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>

namespace platform {
namespace {

class SystemClock : public Clock {
 public:
  double SecondsSinceMidnight() override {
    auto now = std::chrono::system_clock::now();
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // The broken-down time holds whole seconds, so the part of a second is taken from the time
    // point itself: 61.25 seconds after midnight is 1 minute, 1 second and a fraction of 0.25.
    auto fraction = std::chrono::duration<double>(now.time_since_epoch()).count() -
                    static_cast<double>(t);
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
  }
  std::string TimeText() override { return Format("%H:%M:%S"); }
  std::string DateText() override { return Format("%m-%d-%Y"); }
  void Sleep(double seconds) override {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  }

 private:
  static std::string Format(const char* pattern) {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, pattern, &local);
    return text;
  }
};

std::unique_ptr<Clock>& Installed() {
  static std::unique_ptr<Clock> clock = std::make_unique<SystemClock>();
  return clock;
}

}  // namespace

Clock& CurrentClock() { return *Installed(); }

void InstallClock(std::unique_ptr<Clock> clock) {
  Installed() = clock ? std::move(clock) : std::make_unique<SystemClock>();
}

}  // namespace platform

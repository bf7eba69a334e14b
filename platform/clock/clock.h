// The clock: time of day in seconds (as the programs' timers read it), the date and time
// texts, and sleeping. Tests install a fake clock that moves only when told to.
#pragma once

#include <memory>
#include <string>

namespace platform {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual double SecondsSinceMidnight() = 0;
  virtual std::string TimeText() = 0;  // "hh:mm:ss"
  virtual std::string DateText() = 0;  // "mm-dd-yyyy"
  virtual void Sleep(double seconds) = 0;
};

Clock& CurrentClock();
void InstallClock(std::unique_ptr<Clock> clock);  // nullptr: the system clock again

inline double SecondsSinceMidnight() { return CurrentClock().SecondsSinceMidnight(); }
inline std::string TimeText() { return CurrentClock().TimeText(); }
inline std::string DateText() { return CurrentClock().DateText(); }
inline void Sleep(double seconds) { CurrentClock().Sleep(seconds); }

}  // namespace platform

// The previous and next entry of one list or of two merged lists.
#include "lib/index/index_stepping.h"

#include <cmath>

namespace {

enum class Direction { Down, Up };

struct List {
  IndexArea area;
  std::int16_t first;
  std::int16_t last;
  float& position;
  bool found = false;
  IndexEntry entry;
};

// A position outside 0.000000001 to 1 000 000 000 counts as 0.
float InRange(float position) {
  return position < 0.000000001f || position > 1000000000.0f ? 0.0f : position;
}

// The stepping routines' own whole-number rounding: 0.51 moves a half onto the upper
// entry before a step down, 0.49 onto the lower one before a step up.
float Rounded(float position, float bias) {
  if (std::fabs(position) < 0.000001f) return 0.0f;
  float whole = std::floor(std::fabs(position) + bias);
  return position < 0 ? -whole : whole;
}

void Prepare(List& list, Direction direction) {
  float p = InRange(list.position);
  if (direction == Direction::Down) {
    if (p > list.last) p = static_cast<float>(list.last) + 1;
    list.position = Rounded(p, 0.51f);
  } else {
    if (p < list.first) p = static_cast<float>(list.first) - 1;
    list.position = Rounded(p, 0.49f);
  }
}

// Moves the position entry by entry until a live entry has been read or the end of the
// list is reached.
void Step(List& list, Direction direction) {
  bool readLive = false;
  if (direction == Direction::Down) {
    while (list.first < list.position && !readLive) {
      list.position -= 1;
      if (list.position > 0) {
        list.entry = ReadIndexEntry(list.area, static_cast<std::int32_t>(list.position));
        readLive = list.entry.Live();
      }
    }
  } else {
    while (list.position < list.last && !readLive) {
      list.position = std::fmax(list.position + 1, 1.0f);
      list.entry = ReadIndexEntry(list.area, static_cast<std::int32_t>(list.position));
      readLive = list.entry.Live();
    }
  }
  list.found = readLive;
}

void Finish(List& list, Direction direction) {
  if (direction == Direction::Down) {
    if (list.position > list.last) list.position = static_cast<float>(list.last) + 1;
  } else {
    if (list.position < list.first) list.position = static_cast<float>(list.first) - 1;
  }
}

// Is candidate the next entry in the direction of the step, seen from key?
bool Beyond(const std::string& key, const std::string& candidate, Direction direction) {
  int c = CompareKeys(key, candidate);
  return direction == Direction::Down ? c > 0 : c < 0;
}

void StepLists(const IndexArea& area1, std::int16_t firstEntry1, std::int16_t firstEntry2,
               std::int16_t lastEntry1, std::int16_t lastEntry2, std::int16_t& found1,
               std::int16_t& found2, float& position1, float& position2,
               std::int16_t& recordNumber, std::string& key, Direction direction) {
  bool noFile = area1.file == 0;
  IndexArea area2 = FirstIndexArea(area1.file, area1.keyLen, area1.dataLen);
  List one{area1, firstEntry1, noFile ? std::int16_t{0} : lastEntry1, position1, false, {}};
  List two{area2, firstEntry2, noFile ? std::int16_t{0} : lastEntry2, position2, false, {}};
  found1 = 0;
  found2 = 0;
  recordNumber = 0;
  for (List* list : {&one, &two}) {
    Prepare(*list, direction);
    Step(*list, direction);
  }
  bool blank = IsBlankKey(key);
  auto take = [&](const List& list) {
    key = list.entry.key;
    recordNumber = list.entry.recordPointer;
  };
  if (!one.found && !two.found) {
    key = "";
  } else if (one.found && two.found) {
    // List 2 comes first when it lies between list 1 and the key.
    bool secondFirst = Beyond(two.entry.key, one.entry.key, direction) &&
                       (direction == Direction::Down
                            ? blank || Beyond(key, two.entry.key, direction)
                            : Beyond(key, two.entry.key, direction));
    List& taken = secondFirst ? two : one;
    List& other = secondFirst ? one : two;
    take(taken);
    // Offer the other list's entry again at the next step.
    if (!IsBlankKey(other.entry.key)) other.position += direction == Direction::Down ? 1 : -1;
    found1 = secondFirst ? 0 : -1;
    found2 = secondFirst ? -1 : 0;
  } else {
    List& only = one.found ? one : two;
    const List& other = one.found ? two : one;
    (one.found ? found1 : found2) = -1;
    bool otherEmpty = other.last == 0;
    bool taken = direction == Direction::Down
                     ? Beyond(key, only.entry.key, direction) || blank || otherEmpty
                     : Beyond(key, only.entry.key, direction) || otherEmpty;
    if (taken) take(only);
  }
  Finish(one, direction);
  Finish(two, direction);
}

}  // namespace

void SPHIGKEY(const IndexArea& list1, std::int16_t firstEntry1, std::int16_t firstEntry2,
              std::int16_t lastEntry1, std::int16_t lastEntry2, std::int16_t& found1,
              std::int16_t& found2, float& position1, float& position2,
              std::int16_t& recordNumber, std::string& key) {
  StepLists(list1, firstEntry1, firstEntry2, lastEntry1, lastEntry2, found1, found2, position1,
            position2, recordNumber, key, Direction::Down);
}

void SPLOWKEY(const IndexArea& list1, std::int16_t firstEntry1, std::int16_t firstEntry2,
              std::int16_t lastEntry1, std::int16_t lastEntry2, std::int16_t& found1,
              std::int16_t& found2, float& position1, float& position2,
              std::int16_t& recordNumber, std::string& key) {
  StepLists(list1, firstEntry1, firstEntry2, lastEntry1, lastEntry2, found1, found2, position1,
            position2, recordNumber, key, Direction::Up);
}

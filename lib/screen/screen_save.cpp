// Screen rectangles copied between the video memory and save buffers, as bytes of the
// 4000-byte text video memory (character, attribute per cell).
#include "lib/screen/screen_save.h"

#include "platform/video/video_memory.h"

namespace {

constexpr int kVideoBytes = platform::kScreenRows * platform::kScreenCols * 2;

// Even offsets are characters, odd ones attributes: offset 161 is the attribute of cell 80, the
// first of the second row. The result is a reference, used for reading and writing alike. Nothing
// is range-checked here, so callers test the offset first.
std::uint8_t& VideoByte(int offset) {
  platform::Cell& cell = platform::Video().Cells()[offset / 2];
  return offset % 2 == 0 ? cell.ch : cell.attr;
}

}  // namespace

int CellOffset(int row0, int col0) { return row0 * platform::kScreenCols * 2 + col0 * 2; }

void SPGETBKG(std::int16_t top, std::int16_t left, std::int16_t bottom, std::int16_t right,
              std::string& buffer) {
  if (top < 1 || bottom > platform::kScreenRows || left < 1 || right > platform::kScreenCols)
    return;
  int width = right - left + 1;
  int height = bottom - top + 1;
  if (width < 1 || height < 1) return;
  // SaveScreenRect refuses a buffer that is too short, so the size is set first. The full screen
  // takes 2 * 80 * 25 + 4 = 4004 bytes.
  buffer.assign(2 * width * height + 4, ' ');
  SaveScreenRect(top, left, bottom, right, buffer);
}

void SPPUTBKG(std::int16_t top, std::int16_t left, const std::string& buffer) {
  if (top < 1 || top > platform::kScreenRows || left < 1 || left > platform::kScreenCols)
    return;
  RestoreScreenRect(top, left, buffer);
}

void SaveScreenRect(std::int16_t top, std::int16_t left, std::int16_t bottom,
                    std::int16_t right, std::string& buffer) {
  int width = right - left + 1;
  int height = bottom - top + 1;
  if (width < 1 || height < 1 || buffer.size() < static_cast<std::size_t>(2 * width * height + 2))
    return;
  // Less one, so that a width of 256 still fits the byte; the full screen gives 79 and 24.
  buffer[0] = static_cast<char>(width - 1);
  buffer[1] = static_cast<char>(height - 1);
  std::size_t at = 2;
  for (int row = top - 1; row < bottom; ++row) {
    int offset = CellOffset(row, left - 1);
    for (int k = 0; k < 2 * width; ++k, ++at) {
      int byte = offset + k;
      // A cell outside the video memory is stored as blanks, so the bytes after it keep their
      // place.
      buffer[at] = byte >= 0 && byte < kVideoBytes ? static_cast<char>(VideoByte(byte)) : ' ';
    }
  }
}

void RestoreScreenRect(std::int16_t top, std::int16_t left, const std::string& buffer) {
  if (buffer.size() < 2) return;
  // The cast keeps a stored byte above 127 from turning negative where char is signed.
  int width = static_cast<std::uint8_t>(buffer[0]) + 1;
  int height = static_cast<std::uint8_t>(buffer[1]) + 1;
  if (buffer.size() < static_cast<std::size_t>(2 * width * height + 2)) return;
  std::size_t at = 2;
  for (int row = top - 1; row < top - 1 + height; ++row) {
    int offset = CellOffset(row, left - 1);
    for (int k = 0; k < 2 * width; ++k, ++at) {
      int byte = offset + k;
      // A skipped byte still moves `at` on, which keeps the rest of the rectangle aligned.
      if (byte >= 0 && byte < kVideoBytes) VideoByte(byte) = static_cast<std::uint8_t>(buffer[at]);
    }
  }
}

void PaintScreenRect(std::int16_t top, std::int16_t left, std::int16_t bottom,
                     std::int16_t right, std::uint8_t attribute) {
  for (int row = top - 1; row < bottom; ++row)
    for (int col = left - 1; col < right; ++col) {
      // The added 1 picks the attribute byte of the cell.
      int byte = CellOffset(row, col) + 1;
      if (byte >= 0 && byte < kVideoBytes) VideoByte(byte) = attribute;
    }
}

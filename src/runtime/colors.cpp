#include "runtime/colors.h"

#include <cstdint>

namespace lv {

Color resolveColor(Color c) {
  if (!isSystemColor(c)) return c & 0x00FFFFFF;
  switch (static_cast<std::uint32_t>(c) & 0xFF) {
    case 0x05:  // window
      return kWhite;
    case 0x08:  // window text
    case 0x12:  // button text
    case 0x07:  // menu text
      return kBlack;
    case 0x0F:  // button face
    case 0x04:  // menu
      return 0x00F0F0F0;
    case 0x0D:  // highlight
      return 0x00D77800;
    case 0x0E:  // highlight text
      return kWhite;
    case 0x11:  // grey text
      return 0x006D6D6D;
    case 0x18:  // tooltip background
      return 0x00E1FFFF;
    default:
      return 0x00F0F0F0;
  }
}

}  // namespace lv

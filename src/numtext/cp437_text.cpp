#include "numtext/cp437_text.h"

#include <array>

namespace {

// Codes 0-31 and 127 are the PC's picture characters, not control codes.
// clang-format off
constexpr std::array<char32_t, 256> kUnicodeOfCode = {
    // 0x00
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
    // 0x10
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
    // 0x20 - 0x7E: ASCII
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027,
    0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057,
    0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067,
    0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x2302,
    // 0x80: accented letters and currency
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    // 0xB0: shades and box drawing
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    // 0xE0: Greek letters and mathematics
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};
// clang-format on

}  // namespace

char32_t Cp437ToUnicode(std::uint8_t code) { return kUnicodeOfCode[code]; }

std::optional<std::uint8_t> UnicodeToCp437(char32_t character) {
  if (character == U' ') return std::uint8_t{32};
  for (int code = 1; code < 256; ++code) {
    if (kUnicodeOfCode[code] == character) return static_cast<std::uint8_t>(code);
  }
  return std::nullopt;
}

namespace {
void AppendUtf8(char32_t character, std::string& text) {
  if (character < 0x80) {
    text.push_back(static_cast<char>(character));
  } else if (character < 0x800) {
    text.push_back(static_cast<char>(0xC0 | (character >> 6)));
    text.push_back(static_cast<char>(0x80 | (character & 0x3F)));
  } else if (character < 0x10000) {
    text.push_back(static_cast<char>(0xE0 | (character >> 12)));
    text.push_back(static_cast<char>(0x80 | ((character >> 6) & 0x3F)));
    text.push_back(static_cast<char>(0x80 | (character & 0x3F)));
  } else {
    text.push_back(static_cast<char>(0xF0 | (character >> 18)));
    text.push_back(static_cast<char>(0x80 | ((character >> 12) & 0x3F)));
    text.push_back(static_cast<char>(0x80 | ((character >> 6) & 0x3F)));
    text.push_back(static_cast<char>(0x80 | (character & 0x3F)));
  }
}
}  // namespace

std::string Cp437ToUtf8(const std::string& text) {
  std::string utf8;
  utf8.reserve(text.size());
  for (const char c : text) AppendUtf8(Cp437ToUnicode(static_cast<std::uint8_t>(c)), utf8);
  return utf8;
}

namespace {

// The length of the well-formed UTF-8 character at text[at] (2 to 4 bytes, no overlong form, no
// surrogate, at most U+10FFFF) and its code point; 0 when the bytes there are not one.
std::size_t Utf8CharacterAt(std::string_view text, std::size_t at, char32_t& character) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  std::size_t length = 0;
  char32_t minimum = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, minimum = 0x80, character = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, minimum = 0x800, character = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, minimum = 0x10000, character = lead & 0x07;
  } else {
    return 0;
  }
  if (at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return 0;
    character = (character << 6) | (byte(at + i) & 0x3F);
  }
  if (character < minimum || character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF)) return 0;
  return length;
}

constexpr char32_t kLastC1Control = 0x9F;

}  // namespace

std::string DiagnosticLineText(const std::string& message) {
  std::string line;
  line.reserve(message.size());
  for (std::size_t at = 0; at < message.size();) {
    const char c = message[at];
    if (static_cast<unsigned char>(c) < 0x80) {
      const bool blank = c == '\n' || c == '\r' || c == '\t';
      line += blank ? ' ' : (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) ? '?' : c;
      ++at;
      continue;
    }
    char32_t character = 0;
    const std::size_t length = Utf8CharacterAt(message, at, character);
    if (length == 0 || character <= kLastC1Control) {
      line += '?';
      at += length == 0 ? 1 : length;
      continue;
    }
    line.append(message, at, length);
    at += length;
  }
  return line;
}

namespace {

bool IsWellFormedUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    char32_t character = 0;
    const std::size_t length = static_cast<unsigned char>(text[at]) < 0x80 ? 1 : Utf8CharacterAt(text, at, character);
    if (length == 0) return false;
    at += length;
  }
  return true;
}

// Calls `take` with each character of network text: UTF-8 when the whole text is, else Latin-1.
template <typename Take>
void ForEachNetworkCharacter(std::string_view bytes, Take take) {
  const bool utf8 = IsWellFormedUtf8(bytes);
  for (std::size_t at = 0; at < bytes.size();) {
    const auto byte = static_cast<unsigned char>(bytes[at]);
    char32_t character = byte;
    std::size_t length = 1;
    if (utf8 && byte >= 0x80) length = Utf8CharacterAt(bytes, at, character);
    take(character);
    at += length;
  }
}

bool IsC1Control(char32_t character) { return character >= 0x80 && character <= kLastC1Control; }

}  // namespace

std::string NetworkTextToUtf8(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  ForEachNetworkCharacter(bytes, [&](char32_t character) {
    const bool c0 = character < 0x20 && character != U'\t' && character != U'\n';
    if (c0 || character == 0x7F || IsC1Control(character)) return;
    AppendUtf8(character, text);
  });
  return text;
}

bool HoldsC1Control(std::string_view bytes) {
  bool found = false;
  ForEachNetworkCharacter(bytes, [&](char32_t character) { found = found || IsC1Control(character); });
  return found;
}

std::string PrintableLine(const std::string& line) {
  std::string printable = line;
  for (char& c : printable) {
    if (c == '\0') {
      c = ' ';
    } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
      c = '?';
    }
  }
  return printable;
}

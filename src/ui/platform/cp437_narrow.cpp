#include "ui/platform/cp437_narrow.h"

#include <array>

namespace {

using S = LineSymbol;

struct Special {
  std::uint8_t code;
  NarrowGlyph glyph;
};

// Every code outside printable ASCII that has a symbol or a look-alike better than '?'.
// clang-format off
constexpr Special kSpecials[] = {
    {0, {S::None, ' '}},         {1, {S::None, '@'}},          {2, {S::None, '@'}},
    {3, {S::None, '*'}},         {4, {S::Diamond, '*'}},       {5, {S::None, '*'}},
    {6, {S::None, '*'}},         {7, {S::Bullet, '*'}},        {8, {S::None, '#'}},
    {9, {S::None, 'o'}},         {10, {S::None, '#'}},         {11, {S::None, '*'}},
    {12, {S::None, '*'}},        {13, {S::None, '*'}},         {14, {S::None, '*'}},
    {15, {S::None, '*'}},        {16, {S::ArrowRight, '>'}},   {17, {S::ArrowLeft, '<'}},
    {18, {S::None, '|'}},        {19, {S::None, '!'}},         {20, {S::None, 'P'}},
    {21, {S::None, 'S'}},        {22, {S::None, '_'}},         {23, {S::None, '|'}},
    {24, {S::ArrowUp, '^'}},     {25, {S::ArrowDown, 'v'}},    {26, {S::ArrowRight, '>'}},
    {27, {S::ArrowLeft, '<'}},   {28, {S::None, 'L'}},         {29, {S::None, '-'}},
    {30, {S::ArrowUp, '^'}},     {31, {S::ArrowDown, 'v'}},    {127, {S::None, '^'}},
    // accented letters: the plain letter
    {128, {S::None, 'C'}},       {129, {S::None, 'u'}},        {130, {S::None, 'e'}},
    {131, {S::None, 'a'}},       {132, {S::None, 'a'}},        {133, {S::None, 'a'}},
    {134, {S::None, 'a'}},       {135, {S::None, 'c'}},        {136, {S::None, 'e'}},
    {137, {S::None, 'e'}},       {138, {S::None, 'e'}},        {139, {S::None, 'i'}},
    {140, {S::None, 'i'}},       {141, {S::None, 'i'}},        {142, {S::None, 'A'}},
    {143, {S::None, 'A'}},       {144, {S::None, 'E'}},        {145, {S::None, 'a'}},
    {146, {S::None, 'A'}},       {147, {S::None, 'o'}},        {148, {S::None, 'o'}},
    {149, {S::None, 'o'}},       {150, {S::None, 'u'}},        {151, {S::None, 'u'}},
    {152, {S::None, 'y'}},       {153, {S::None, 'O'}},        {154, {S::None, 'U'}},
    {155, {S::None, 'c'}},       {156, {S::Pound, 'L'}},       {157, {S::None, 'Y'}},
    {158, {S::None, 'P'}},       {159, {S::None, 'f'}},        {160, {S::None, 'a'}},
    {161, {S::None, 'i'}},       {162, {S::None, 'o'}},        {163, {S::None, 'u'}},
    {164, {S::None, 'n'}},       {165, {S::None, 'N'}},        {166, {S::None, 'a'}},
    {167, {S::None, 'o'}},       {168, {S::None, '?'}},        {169, {S::None, '-'}},
    {170, {S::None, '-'}},       {171, {S::None, '?'}},        {172, {S::None, '?'}},
    {173, {S::None, '!'}},       {174, {S::None, '<'}},        {175, {S::None, '>'}},
    // shades and box drawing: single and double lines alike
    {176, {S::LightShade, '#'}}, {177, {S::MediumShade, '#'}}, {178, {S::MediumShade, '#'}},
    {179, {S::Vertical, '|'}},   {180, {S::TeeLeft, '+'}},     {181, {S::TeeLeft, '+'}},
    {182, {S::TeeLeft, '+'}},    {183, {S::UpperRight, '+'}},  {184, {S::UpperRight, '+'}},
    {185, {S::TeeLeft, '+'}},    {186, {S::Vertical, '|'}},    {187, {S::UpperRight, '+'}},
    {188, {S::LowerRight, '+'}}, {189, {S::LowerRight, '+'}},  {190, {S::LowerRight, '+'}},
    {191, {S::UpperRight, '+'}}, {192, {S::LowerLeft, '+'}},   {193, {S::TeeUp, '+'}},
    {194, {S::TeeDown, '+'}},    {195, {S::TeeRight, '+'}},    {196, {S::Horizontal, '-'}},
    {197, {S::Cross, '+'}},      {198, {S::TeeRight, '+'}},    {199, {S::TeeRight, '+'}},
    {200, {S::LowerLeft, '+'}},  {201, {S::UpperLeft, '+'}},   {202, {S::TeeUp, '+'}},
    {203, {S::TeeDown, '+'}},    {204, {S::TeeRight, '+'}},    {205, {S::Horizontal, '='}},
    {206, {S::Cross, '+'}},      {207, {S::TeeUp, '+'}},       {208, {S::TeeUp, '+'}},
    {209, {S::TeeDown, '+'}},    {210, {S::TeeDown, '+'}},     {211, {S::LowerLeft, '+'}},
    {212, {S::LowerLeft, '+'}},  {213, {S::UpperLeft, '+'}},   {214, {S::UpperLeft, '+'}},
    {215, {S::Cross, '+'}},      {216, {S::Cross, '+'}},       {217, {S::LowerRight, '+'}},
    {218, {S::UpperLeft, '+'}},  {219, {S::FullBlock, '#'}},   {220, {S::None, '_'}},
    {221, {S::None, '#'}},       {222, {S::None, '#'}},        {223, {S::None, '#'}},
    // Greek letters and mathematics
    {224, {S::None, 'a'}},       {225, {S::None, 'B'}},        {226, {S::None, 'G'}},
    {227, {S::Pi, 'p'}},         {228, {S::None, 'S'}},        {229, {S::None, 's'}},
    {230, {S::None, 'u'}},       {231, {S::None, 't'}},        {232, {S::None, 'F'}},
    {233, {S::None, 'O'}},       {234, {S::None, 'O'}},        {235, {S::None, 'd'}},
    {236, {S::None, '8'}},       {237, {S::None, 'f'}},        {238, {S::None, 'e'}},
    {239, {S::None, 'n'}},       {240, {S::None, '='}},        {241, {S::PlusMinus, '+'}},
    {242, {S::GreaterEqual, '>'}}, {243, {S::LessEqual, '<'}}, {244, {S::None, '|'}},
    {245, {S::None, '|'}},       {246, {S::None, '/'}},        {247, {S::None, '~'}},
    {248, {S::Degree, 'o'}},     {249, {S::Bullet, '.'}},      {250, {S::Bullet, '.'}},
    {251, {S::None, 'v'}},       {252, {S::None, 'n'}},        {253, {S::None, '2'}},
    {254, {S::None, '#'}},       {255, {S::None, ' '}},
};
// clang-format on

constexpr std::array<NarrowGlyph, 256> BuildTable() {
  std::array<NarrowGlyph, 256> table{};
  for (int code = 0; code < 256; ++code) table[code] = {S::None, '?'};
  for (int code = 32; code < 127; ++code) table[code] = {S::None, static_cast<char>(code)};
  for (const Special& special : kSpecials) table[special.code] = special.glyph;
  return table;
}

constexpr std::array<NarrowGlyph, 256> kGlyphOfCode = BuildTable();

}  // namespace

NarrowGlyph Cp437NarrowGlyph(std::uint8_t code) { return kGlyphOfCode[code]; }

#pragma once
// One test's run of the screen kit: a fresh scripted platform installed, the screen blank and
// the program state holding the start-up colours of a colour (or monochrome) display, and the
// small country file of support/small_country_file.h for the call signs typed.
// Leaving the scope uninstalls the platform and puts screen and state back to their defaults.
#include <cstdint>
#include <functional>

#include "ui/platform/scripted_platform.h"

class ScriptedSession {
 public:
  explicit ScriptedSession(bool monochrome = false);
  ~ScriptedSession();
  ScriptedSession(const ScriptedSession&) = delete;
  ScriptedSession& operator=(const ScriptedSession&) = delete;

  // Runs the code until it returns or the scripted keys run out; true when the keys ran out.
  // Any other ProgramEnd is thrown on.
  bool RunUntilKeysRunOut(const std::function<void()>& code);

  ScriptedPlatform platform;
};

// Attributes of the start-up colour scheme, for attribute legends.
constexpr std::uint8_t kNormalAttribute = 0x1F;     // 15 on 1
constexpr std::uint8_t kWindowAttribute = 0x4F;     // 15 on 4
constexpr std::uint8_t kShadowAttribute = 0x0F;     // blank with background 0
constexpr std::uint8_t kHighlightAttribute = 0x74;  // 4 on 15, background 15 shows as 7

#pragma once
// The question at the end of a result screen: " (A)nother " or " < ESC > to Exit ".

#include <functional>
#include <string>

#include "ui/keys.h"

// Shows both on the status line and waits, beeping at every other key. A clears the work area
// and gives true; Esc gives false and leaves the screen as it is.
bool AskAnotherOrExit();

// The same with another status text and more keys: a key that `otherKey` takes (it gives true)
// is neither refused nor an answer, and the wait goes on.
bool AskAnotherOrExit(const std::string& status, const std::function<bool(const KeyCode&)>& otherKey);

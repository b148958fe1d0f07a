#pragma once
// The question at the end of a result screen: " (A)nother " or " < ESC > to Exit ".

// Shows both on the status line and waits, beeping at every other key. A clears the work area
// and gives true; Esc gives false and leaves the screen as it is.
bool AskAnotherOrExit();

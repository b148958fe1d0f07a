#include "ui/show_screen_now.h"

#include "ui/platform/platform.h"
#include "ui/screen.h"

void ShowScreenNow() { ThePlatform().Show(TheScreen()); }

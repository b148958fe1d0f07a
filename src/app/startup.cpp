#include "app/startup.h"

int RunProgram() { return 0; }

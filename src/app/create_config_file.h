#pragma once
// The set-up dialog: home location, printer, summer-time rule and grid-square length, a
// summary, and on Enter a new "Config.dat". Esc in a typed field or at the summary returns
// with escapeFlag true; Esc at one of the three key questions returns at once and leaves
// escapeFlag as it was. Nothing is written unless Enter is pressed at the summary.
// The printer answer and the summer-time rule take effect in the running program at once.
void CreateConfigFile();

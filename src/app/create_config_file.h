#pragma once
// The set-up dialog: home location, printer, summer-time rule and grid-square length, a
// summary, and on Enter a new "Config.dat". Nothing is written unless Enter is pressed at the
// summary. The printer answer and the summer-time rule take effect in the running program at
// once.

// How the dialog ended: past the summary's Enter (the file written, or its failure shown);
// left with Esc in a typed field or at the summary; or stopped by Esc at one of the three key
// questions. Start-up asks to quit only after the second.
enum class SetupEnd { Finished, Left, Stopped };

SetupEnd CreateConfigFile();

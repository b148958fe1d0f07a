#pragma once
// Standard input, output and error that the program was started without.

// Opens /dev/null on each of descriptors 0, 1 and 2 that is closed, so that no file or socket
// the program opens later takes its place (the output written into a data file, a read that
// waits on a socket forever). Called first thing in main. False when /dev/null cannot be
// opened for one of them.
bool OpenClosedStandardDescriptors();

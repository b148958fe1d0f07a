#pragma once
// Sends the screen as it stands to the terminal at once.
//
// The screen otherwise reaches the terminal only when the program waits for a key or
// sleeps, so a text shown just before work that takes a while (" Loading Data....Please
// Wait ", "Sorting 45 Records", " Updating Data File... ", " Calculating.... Please Wait ")
// would never be seen. Call it once, after drawing such a text and before the work starts;
// only the cells that changed since the last showing are sent. Ordinary drawing needs no
// call: the next key read shows everything.
void ShowScreenNow();

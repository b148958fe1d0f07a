#pragma once
// The " Beam Heading Table " function, which only prints.

// Chooses the origin (the chooser with an empty title), then prints the chart of every
// database entry in table order, 55 entries to a page, each page under its head and closed
// with the page-break text. Esc pressed while it prints (looked for before each entry line,
// without waiting; other keys are dropped) closes the page after the line being printed and
// returns. A printer write that fails stops the chart; the printer's
// message stays on the status line until the next key.
void PrintBeamHeadingChart();

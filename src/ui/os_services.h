#pragma once
// The timed wait and the display adapter: the operating-system services the screens need.
// Waits 18 * n ticks of 18.2 per second (slightly less than n seconds), sleeping.
void WaitSeconds(int n);

enum class Adapter { Monochrome, Colour };
Adapter DetectAdapter();

#pragma once
// hamlib, loaded when a rotator is turned and not before: a program that links it starts with
// hamlib's start-up work (a socket pair that takes the lowest free descriptors, a closed
// standard output among them) whether it turns a rotator or not.
#include <hamlib/rotator.h>

#include <string>

// The few hamlib calls the rotator needs, looked up in the loaded library.
struct HamlibCalls {
  decltype(&rig_set_debug) setDebug = nullptr;
  decltype(&rigerror2) errorText = nullptr;
  decltype(&rot_init) init = nullptr;
  decltype(&rot_token_lookup) tokenLookup = nullptr;
  decltype(&rot_set_conf) setConf = nullptr;
  decltype(&rot_open) open = nullptr;
  decltype(&rot_set_position) setPosition = nullptr;
  decltype(&rot_get_position) getPosition = nullptr;
  decltype(&rot_stop) stop = nullptr;
  decltype(&rot_close) close = nullptr;
  decltype(&rot_cleanup) cleanup = nullptr;
};

// Loads hamlib (the library stays loaded for the rest of the run) and finds the calls. False
// with one line saying why when the library or one of the calls is not there.
bool LoadHamlib(HamlibCalls& calls, std::string& message);

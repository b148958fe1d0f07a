#include "rotator/hamlib_library.h"

#include <dlfcn.h>

namespace {

template <typename Call>
bool Find(void* library, const char* name, Call& call, std::string& message) {
  call = reinterpret_cast<Call>(dlsym(library, name));
  if (call == nullptr) message = "hamlib (" TARVOLIN_HAMLIB_SONAME ") has no " + std::string(name);
  return call != nullptr;
}

}  // namespace

bool LoadHamlib(HamlibCalls& calls, std::string& message) {
  // Never unloaded: hamlib keeps state of its own between calls.
  void* library = dlopen(TARVOLIN_HAMLIB_SONAME, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (library == nullptr) {
    const char* reason = dlerror();
    message = "hamlib cannot be loaded: " + std::string(reason != nullptr ? reason : TARVOLIN_HAMLIB_SONAME);
    return false;
  }
  return Find(library, "rig_set_debug", calls.setDebug, message) &&
         Find(library, "rigerror2", calls.errorText, message) && Find(library, "rot_init", calls.init, message) &&
         Find(library, "rot_token_lookup", calls.tokenLookup, message) &&
         Find(library, "rot_set_conf", calls.setConf, message) && Find(library, "rot_open", calls.open, message) &&
         Find(library, "rot_set_position", calls.setPosition, message) &&
         Find(library, "rot_get_position", calls.getPosition, message) &&
         Find(library, "rot_stop", calls.stop, message) && Find(library, "rot_close", calls.close, message) &&
         Find(library, "rot_cleanup", calls.cleanup, message);
}

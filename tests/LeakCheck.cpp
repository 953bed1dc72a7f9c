// Part of every program of the sanitizer build: what the leak check at exit needs in order to work
// beside Mesa. No leak is suppressed.

/// Mesa's driver keeps a few blocks in its own globals, which would look lost once it is unloaded.
extern "C" int dlclose(void*) { return 0; }

/// GCC 12's runtime guesses the extent of a loaded library's thread-local data from its address,
/// and for some addresses the check then crashes.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

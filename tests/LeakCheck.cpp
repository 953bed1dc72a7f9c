// Part of every program of the sanitizer build: what the leak check at exit needs in order to work
// beside Mesa and the encoders that make test pictures. No leak of the game's is suppressed.

/// Mesa's driver keeps a few blocks in its own globals, which would look lost once it is unloaded.
extern "C" int dlclose(void*) { return 0; }

/// GCC 12's runtime guesses the extent of a loaded library's thread-local data from its address,
/// and for some addresses the check then crashes.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

/// x265, which only the tests use, to make HEIC pictures, loses a few blocks with every encoder
/// that it opens and closes.
extern "C" const char* __lsan_default_suppressions() { return "leak:libx265.so\n"; }

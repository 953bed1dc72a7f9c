// Part of every program of the sanitizer build. Mesa's driver keeps a few blocks in its own
// globals; once it has been unloaded, the leak check at exit takes them for lost and cannot even
// name the library. So no library is ever unloaded, and no leak has to be suppressed.
extern "C" int dlclose(void*) { return 0; }

// Built into every program of a sanitized build (obs_target_setup); ASAN_OPTIONS in the
// environment still add to these and override them.
//
// The sanitizer follows each block of dynamic thread-local storage (a library loaded
// with dlopen, such as the GL driver) by guessing the C library's layout: a block that
// happens to start 16 bytes into a page is taken for one with a header in front, and
// the "range" read from that header is whatever lies there. The leak check at exit then
// scans that range and dies, now and then, in any program that has drawn with the
// driver (its threads and the main thread all hold such blocks). This C library
// allocates those blocks with malloc, so the leak check reaches them through each
// thread's own storage without the guess: following them is switched off.
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options() {
  return "intercept_tls_get_addr=0";
}

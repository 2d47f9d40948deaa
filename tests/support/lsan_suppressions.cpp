// LeakSanitizer's suppressions for every test program: fontconfig keeps
// its caches until the process ends and never frees them; that is not a
// leak of ours. Without the sanitizer nobody calls this.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

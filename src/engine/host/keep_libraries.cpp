// Sanitizer builds only: unloading a shared library is made a no-op, so that Mesa's drivers stay
// mapped until the process ends. LeakSanitizer then still knows which library an allocation came
// from, and the suppressions of the driver's own leaks (tests/lsan.supp) apply.
extern "C" int dlclose(void*) {
    return 0;
}

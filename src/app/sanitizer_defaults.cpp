// Linked into every program of a sanitised build that may draw. Graphics and desktop libraries keep what they
// allocate until they are unloaded, after which their frames cannot be named; none of that is ours to free.

extern "C" const char* __lsan_default_suppressions() {
  return "leak:<unknown module>\nleak:_dri.so\nleak:libEGL\nleak:libLLVM\nleak:libdbus\nleak:libX\n";
}

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }

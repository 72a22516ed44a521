# Sourced by scripts/sanitize and scripts/fuzz: how the sanitizer build runs.
#
# Errors stop the program with a stack trace. The graphics drivers the window tests load are kept
# loaded to the end (LD_PRELOAD): unloaded early, what they allocated looks leaked and cannot be
# told from our own leaks; kept, it is reachable, and tests/sanitizers/lsan.supp names them.
sanitizer_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export ASAN_OPTIONS="detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$sanitizer_root/tests/sanitizers/lsan.supp:print_suppressions=0"
preload=()
for lib in libEGL_mesa.so.0 dri/swrast_dri.so; do
  for dir in "/usr/lib/$(gcc -print-multiarch 2>/dev/null)" /usr/lib64 /usr/lib; do
    if [ -f "$dir/$lib" ]; then
      preload+=("$dir/$lib")
      break
    fi
  done
done
if [ ${#preload[@]} -gt 0 ]; then
  export LD_PRELOAD="$(IFS=:; echo "${preload[*]}")${LD_PRELOAD:+:$LD_PRELOAD}"
fi
unset preload lib dir

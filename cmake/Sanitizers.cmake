# SPDX-License-Identifier: MIT
# Optional AddressSanitizer + UndefinedBehaviorSanitizer build of everything.
#
#   cmake -S . -B build-asan -DPELORIN_SANITIZE=ON
#
# Any report stops the process at once, and the test environment below makes
# sure CTest sees that as a failure. PELORIN_TEST_ENVIRONMENT is added to
# every test's ENVIRONMENT; it stays empty when the option is off.
option(PELORIN_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

set(PELORIN_TEST_ENVIRONMENT "")

# The flags of every sanitized build: this one, and the fuzz targets' (fuzz/).
set(PELORIN_SANITIZER_FLAGS
    -fsanitize=address,undefined
    -fno-sanitize-recover=all
    -fno-omit-frame-pointer
)

if(PELORIN_SANITIZE)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
        message(FATAL_ERROR "PELORIN_SANITIZE needs g++ or clang++")
    endif()
    add_compile_options(${PELORIN_SANITIZER_FLAGS})
    add_link_options(${PELORIN_SANITIZER_FLAGS})

    # halt_on_error and abort_on_error turn the first report into SIGABRT;
    # LeakSanitizer exits non-zero on any leak that is not suppressed.
    set(PELORIN_TEST_ENVIRONMENT
        "ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:strict_init_order=1:check_initialization_order=1"
        "UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:print_stacktrace=1"
    )
endif()

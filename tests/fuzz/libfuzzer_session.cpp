// libFuzzer entry: the input's bytes make a session's decisions (decimal style, gestures, texts),
// so the fuzzer's coverage guidance steers the sessions and its minimiser shortens a failing one.
// A failed check prints the session as a kalvex-cli script line and aborts.
//
//     cmake --preset fuzz && cmake --build --preset fuzz
//     build/fuzz/tests/fuzz/kalvex_session_libfuzzer -max_len=256 -timeout=10 corpus/

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/session.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ByteChoices choices(data, size);
    // At most 64 gestures: longer inputs add nothing the fuzzer could not reach by splicing.
    const fuzz::SessionResult result = fuzz::RunRandomSession(choices, 64);
    if (result.failure) {
        std::fprintf(stderr, "%s: %s\n  %s\n", result.failure->kind.c_str(), result.failure->detail.c_str(),
                     fuzz::ScriptLine(result.decimal, result.actions).c_str());
        std::abort();
    }
    return 0;
}

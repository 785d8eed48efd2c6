#pragma once

// The runtime calls that one applet operation made (id lookups, reads, writes, hand-outs and their
// frees), recorded once through the stand-ins' call log and issued again, in the same order, through
// the same entry points of the runtime library: the runtime's share of the operation, without the
// applet.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "bench/BenchApplet.h"
#include "platform/os/Os.h"

namespace korv::bench {

struct RecordedCall {
    std::int32_t call = 0;  // KorvSimCall
    std::int32_t id = 0;
    std::uint32_t dma = 0;
    std::int32_t valueType = 0;
    std::string name;
    std::vector<unsigned char> value;
    std::vector<unsigned char> elements;
    std::int32_t handOutCall = -1;
};

// The calls that body makes into the runtime library.
std::vector<RecordedCall> recordRuntimeCalls(const std::function<void()>& body);

// The runtime library bound by name, as an applet binds it, with the entry points a start and a
// replay use.
struct RuntimeEntries {
    os::ModuleHandle module = nullptr;
    void* (*initHandleSlaveAware)(const char*, void*, void*, int) = nullptr;
    int (*freeGrabber)(void*) = nullptr;
    int (*idByName)(void*, const char*) = nullptr;
    int (*get)(void*, int, void*, unsigned int, int) = nullptr;
    int (*set)(void*, int, const void*, unsigned int, int) = nullptr;
    int (*freeString)(void*, int, const char*, unsigned int, int) = nullptr;
    void* (*parameterInfo)(void*, int) = nullptr;

    // Loads the library and resolves the entries; false when one is missing.
    bool bind();
    void unbind();
};

// A runtime handle of the applet's design on the applet's board, for anchors that replay calls.
class RuntimeHandleOf {
public:
    explicit RuntimeHandleOf(const BenchedApplet& benched);
    ~RuntimeHandleOf();
    RuntimeHandleOf(const RuntimeHandleOf&) = delete;
    RuntimeHandleOf& operator=(const RuntimeHandleOf&) = delete;

    RuntimeEntries runtime;
    void* design = nullptr;
    void* handle = nullptr;
};

// Recorded calls with their value buffers laid out once, so that a replay only calls.
class Replay {
public:
    explicit Replay(std::vector<RecordedCall> calls);
    Replay(const Replay&) = delete;
    Replay& operator=(const Replay&) = delete;

    // Issues every call on the runtime handle; the sum of the results, so that none is optimised away.
    std::int64_t run(const RuntimeEntries& runtime, void* handle);
    std::size_t size() const { return calls.size(); }

private:
    std::vector<RecordedCall> calls;
};

}  // namespace korv::bench

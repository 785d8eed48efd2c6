#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "generated/common/ErrorCodes.h"

struct ParameterNode;
class ParameterTree;

namespace korv::engine {

// How a design register keeps a written number.
enum class NumberForm { Unknown, Integer, Double };

// A design-runtime event descriptor: name and kind (kind 1 is a plain event).
struct DesignEvent {
    std::string name;
    int32_t kind = 0;
};

// A design's events in order, and the design paths of the applet's event table that it lacks.
struct DesignEvents {
    std::vector<DesignEvent> events;
    std::vector<std::string> missingPaths;
};

// What the engine needs from the applet frame of one instance: the runtime library bound to the
// runtime handle, the design runtime, the settings, logging and the tree. The frame implements it.
class EngineHost {
public:
    virtual ~EngineHost() = default;

    // Runtime library, called with the instance's runtime handle.
    virtual int runtimeSet(int32_t id, const void* value, uint32_t index, int32_t type) = 0;
    virtual int runtimeGet(int32_t id, void* value, uint32_t index, int32_t type) = 0;
    virtual int32_t runtimeIdByName(const char* name) = 0;
    // The runtime library's Fg_saveConfig for the runtime handle; kErrMissingRuntime when the runtime
    // lacks the function or no runtime handle exists.
    virtual int runtimeSaveConfig(const char* path) {
        (void)path;
        return kErrMissingRuntime;
    }
    // First root of the runtime's tree of design parameters, or null.
    virtual ParameterNode* runtimeParameterInfo() = 0;

    // Design runtime register catalogue and events (1-based register index, 0-based event index).
    virtual int32_t designRegisterCount() = 0;
    virtual std::string designRegisterName(int32_t index) = 0;
    virtual int32_t designRegisterIdByName(const std::string& name) = 0;
    virtual bool designEvent(int32_t index, DesignEvent& out) = 0;
    // The applet's own design image when the design was opened from it, else null (a design file).
    virtual const void* designImage() { return nullptr; }
    virtual int32_t designRegisterBitWidth(int32_t registerId) = 0;
    // Whether a register keeps a number as an integer of its bit width or as a double. The design
    // runtime's catalogue does not say, so the frame answers Unknown; a host that knows may answer.
    virtual NumberForm designRegisterNumberForm(int32_t registerId) {
        (void)registerId;
        return NumberForm::Unknown;
    }
    virtual bool designRegisterWritable(int32_t registerId) = 0;

    // Settings of the applet's own section ("inspect.conf" and what start-up switches on).
    virtual std::vector<std::string> settingKeys() = 0;  // ascending byte order
    virtual std::string setting(const std::string& key) = 0;
    virtual void setSetting(const std::string& key, const std::string& value) = 0;

    // Direct register access switch (KORV_ENABLE_DRA).
    virtual bool directRegisterAccess() = 0;
    // Direct access to every design parameter (KORV_ENABLE_DTWA).
    virtual bool designParametersForAll() = 0;

    // Logging through the applet's logger; `text` is the message after the "thread-id=<id>|" prefix,
    // which the host adds.
    virtual bool logEnabled(int level) = 0;
    virtual void log(int level, std::string_view text) = 0;

    // The instance's own parameter tree, and its nodes of port 0 by SDK id.
    virtual ParameterTree* parameterTree() = 0;
    virtual ParameterNode* parameterNode(int32_t id) = 0;  // null when none
    virtual void enterParameterNode(int32_t id, ParameterNode* node) = 0;
    // Changes the node of port 0 with that id, if there is one: now, or, when the frame builds its tree
    // later than the start, once it is built (the changes then run in the order they were made).
    virtual void editParameterNode(int32_t id, std::function<void(ParameterNode&)> edit) {
        if (ParameterNode* node = parameterNode(id)) edit(*node);
    }

    // Hand-out of a heap text copy (value type 22): the host keeps it until the host frees it.
    virtual char* handOutText(std::string_view text) = 0;
};

}  // namespace korv::engine

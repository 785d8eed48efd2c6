#pragma once

// What a parameter layer reaches of the instance it belongs to: the runtime library and the design
// the instance is bound to, its tree and the nodes of its port, the settings of its section, its
// logger and the texts it hands out. The applet frame implements it; the layer sees nothing else of
// the frame.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "interfaces/aprun/Aprun.h"

struct ParameterNode;
class ParameterTree;

namespace korv::applet {

class AppletInstance {
public:
    virtual ~AppletInstance() = default;

    // Runtime library calls with the instance's runtime handle; the results are the runtime's own.
    virtual int runtimeSet(std::int32_t id, const void* value, std::uint32_t index, std::int32_t type) = 0;
    virtual int runtimeGet(std::int32_t id, void* value, std::uint32_t index, std::int32_t type) = 0;
    virtual std::int32_t runtimeIdByName(const char* name) = 0;
    // The runtime's own save of the runtime handle; -12 without the function or the handle.
    virtual int runtimeSaveConfig(const char* path) = 0;
    // First root of the runtime's tree of design parameters, or null.
    virtual ParameterNode* runtimeParameterInfo() = 0;

    // The design the instance opened (null before a start), and the applet's own design image when
    // the design was opened from it (null for a design file).
    virtual AprunDesignHandle design() = 0;
    virtual const void* designImage() = 0;

    // The instance's tree; a build deferred by deferTreeBuild runs first. A null build drops a
    // deferred one.
    virtual ParameterTree* parameterTree() = 0;
    virtual void deferTreeBuild(std::function<void()> build) = 0;
    // The node of port 0 entered under an SDK id (null when none), without building a deferred tree.
    virtual ParameterNode* portNode(std::int32_t id) = 0;
    virtual void enterPortNode(std::int32_t id, ParameterNode* node) = 0;

    // Settings of the applet's own section, keys without the section, in ascending byte order.
    virtual std::vector<std::string> settingKeys() = 0;
    virtual std::string setting(const std::string& key) = 0;
    virtual void setSetting(const std::string& key, const std::string& value) = 0;

    // Direct register access (KORV_ENABLE_DRA) and direct access to every design parameter
    // (KORV_ENABLE_DTWA).
    virtual bool directRegisterAccess() = 0;
    virtual bool designParametersForAll() = 0;

    // Writes "thread-id=<id>|<text>" to the instance's logger when it passes the level.
    virtual void log(int level, std::string_view text) = 0;
    // Copies a text for the host (type 22 reads); the copy stays the instance's until handed back.
    virtual char* handOutText(std::string_view text) = 0;
};

}  // namespace korv::applet

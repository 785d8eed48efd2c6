/*
 * Gives a parameter layer its view of one applet instance by implementing AppletInstance over
 * FgTwWrapperImpl. Most calls forward one to one. The port node lookups stay inline here and work
 * on port 0's NodesById table.
 */
#pragma once

// The instance as a parameter layer reaches it (AppletInstance), over the frame's own instance class.

#include "applet/FgTwWrapperImpl.h"
#include "applet/NodesById.h"
#include "generated/common/frame/AppletInstance.h"

namespace korv::applet {

class FrameInstance final : public AppletInstance {
public:
    explicit FrameInstance(FgTwWrapperImpl& instance);

    int runtimeSet(std::int32_t id, const void* value, std::uint32_t index, std::int32_t type) override;
    int runtimeGet(std::int32_t id, void* value, std::uint32_t index, std::int32_t type) override;
    std::int32_t runtimeIdByName(const char* name) override;
    int runtimeSaveConfig(const char* path) override;
    ParameterNode* runtimeParameterInfo() override;

    AprunDesignHandle design() override;
    const void* designImage() override;

    ParameterTree* parameterTree() override;
    void deferTreeBuild(std::function<void()> build) override;
    // Null for an id that was never entered, including while the table is still empty.
    ParameterNode* portNode(std::int32_t id) override { return portNodes.find(id); }
    // The subscript creates a null entry for a new id (growing the table if needed) before the
    // assignment, so an id entered twice keeps only the last node.
    void enterPortNode(std::int32_t id, ParameterNode* node) override { portNodes[id] = node; }

    std::vector<std::string> settingKeys() override;
    std::string setting(const std::string& key) override;
    void setSetting(const std::string& key, const std::string& value) override;

    bool directRegisterAccess() override { return instance.directRegisterAccess(); }
    bool designParametersForAll() override;

    void log(int level, std::string_view text) override { instance.log(level, text); }
    // The copy stays the instance's until the host hands it back, so the layer must not free it.
    char* handOutText(std::string_view text) override { return instance.handOutString(text); }

private:
    std::string sectionKey(const std::string& key) const;

    FgTwWrapperImpl& instance;
    NodesById& portNodes;  // port 0's; the map keeps its entries in place
};

}  // namespace korv::applet

/*
 * Forwards each AppletInstance call of a parameter layer to the wrapper it was made for. Runtime
 * calls go through the wrapper's runtime binding, settings are read and written in the wrapper's
 * settings dictionary under keys prefixed with the instance's section, and one switch comes from
 * the environment. It holds only references, to the wrapper and to port 0's node table, and keeps
 * no state of its own.
 */
#include "applet/FrameInstance.h"

#include "applet/RuntimeBinding.h"
#include "applet/SettingsDictionary.h"
#include "base/ErrorCodes.h"
#include "platform/os/Os.h"

namespace korv::applet {

// The table at index 0 of parameterNodes() is bound once here, so the nodes that enterPortNode
// adds later land in that same table.
FrameInstance::FrameInstance(FgTwWrapperImpl& instance)
    : instance(instance), portNodes(instance.parameterNodes()[0]) {}

int FrameInstance::runtimeSet(std::int32_t id, const void* value, std::uint32_t index, std::int32_t type) {
    return instance.binding().runtimeSetParameterWithType(id, value, index, type);
}

int FrameInstance::runtimeGet(std::int32_t id, void* value, std::uint32_t index, std::int32_t type) {
    return instance.binding().runtimeGetParameterWithType(id, value, index, type);
}

std::int32_t FrameInstance::runtimeIdByName(const char* name) {
    return instance.binding().runtimeGetParameterIdByName(name);
}

// Neither value is guaranteed: loadRuntimeLibrary does not require Fg_saveConfig, and the handle
// stays null until initRuntimeHandle succeeds. Either gap returns kErrMissingRuntime without
// calling the runtime.
int FrameInstance::runtimeSaveConfig(const char* path) {
    const auto saveConfig = instance.binding().getRuntimeFunctions().Fg_saveConfig;
    const auto handle = instance.binding().getRuntimeHandle();
    if (!saveConfig || !handle) return kErrMissingRuntime;
    return saveConfig(handle, path);
}

ParameterNode* FrameInstance::runtimeParameterInfo() {
    return instance.binding().runtimeGetParameterInfo();
}

AprunDesignHandle FrameInstance::design() {
    return instance.binding().getDesignHandle();
}

const void* FrameInstance::designImage() {
    return instance.binding().getDesignImage();
}

ParameterTree* FrameInstance::parameterTree() {
    return instance.binding().getParameterTree();
}

void FrameInstance::deferTreeBuild(std::function<void()> build) {
    instance.binding().deferTreeBuild(std::move(build));
}

// For example, section "cam" and key "Gain" give "cam::Gain", the form that every setting and
// setSetting call uses.
std::string FrameInstance::sectionKey(const std::string& key) const {
    return instance.settingsSection() + "::" + key;
}

// Copies the keys into a vector in the order the dictionary's container returns them.
std::vector<std::string> FrameInstance::settingKeys() {
    const auto keys = instance.settings().keysOfSection(instance.settingsSection());
    return {keys.begin(), keys.end()};
}

std::string FrameInstance::setting(const std::string& key) {
    return instance.settings().getSetting(sectionKey(key));
}

void FrameInstance::setSetting(const std::string& key, const std::string& value) {
    instance.settings().setSetting(sectionKey(key), value);
}

// The variable is read on every call. When it is unset the result is false; otherwise
// isTrueSetting judges its text.
bool FrameInstance::designParametersForAll() {
    const auto value = os::environmentVariable("KORV_ENABLE_DTWA");
    return value && isTrueSetting(*value);
}

}  // namespace korv::applet

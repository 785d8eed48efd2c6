/*
 * Connects the tree builder to a running instance. An adapter forwards each register-catalogue
 * query to the engine host, and buildTree fills TreeBuildInputs with the host's tree, its node
 * map, its direct-register-access flag, the design-parameter lookups and the engine's log, then
 * runs the build.
 */
#include "generated/common/tree/TreeHook.h"

#include "generated/common/ParameterEngine.h"
#include "generated/common/tree/TreeBuilder.h"

namespace korv::engine {
namespace {

// The design runtime's register catalogue, reached through the instance.
class HostRegisterCatalog : public RegisterCatalog {
public:
    // Only a reference to the host is held, so the adapter must not outlive it.
    explicit HostRegisterCatalog(EngineHost& host) : host(host) {}
    std::int32_t count() const override { return host.designRegisterCount(); }
    std::string name(std::int32_t index) const override { return host.designRegisterName(index); }
    std::int32_t idByName(const std::string& name) const override {
        return host.designRegisterIdByName(name);
    }
    std::int32_t bitWidth(std::int32_t id) const override { return host.designRegisterBitWidth(id); }
    bool writable(std::int32_t id) const override { return host.designRegisterWritable(id); }

private:
    EngineHost& host;
};

}  // namespace

void initParameterInfo(ParameterEngine& engine) {
    // An applet whose profile has no tree builds nothing.
    if (const TreeProfile* profile = engine.profile().tree) engine.buildTree(*profile);
}

void ParameterEngine::buildTree(const TreeProfile& tree) {
    // The catalogue lives only on this stack frame; inputs.registers points at it, so the inputs
    // must not be kept past buildParameterTree.
    HostRegisterCatalog registers(engineHost);
    TreeBuildInputs inputs;
    inputs.tree = engineHost.parameterTree();
    // The callbacks capture this and reach the host only when the builder calls them; the runtime
    // design parameters are fetched lazily.
    inputs.enterNode = [this](std::int32_t id, ParameterNode* node) {
        engineHost.enterParameterNode(id, node);
    };
    inputs.directRegisterAccess = engineHost.directRegisterAccess();
    inputs.registers = &registers;
    inputs.runtimeDesignParameters = [this]() -> const ParameterNode* {
        return engineHost.runtimeParameterInfo();
    };
    inputs.designParameterIdsByName = &catalogue().designParameterIdsByName;
    inputs.log = [this](int level, std::string_view text) { log(level, text); };
    buildParameterTree(tree, inputs);
}

}  // namespace korv::engine

#include "generated/common/tree/TreeHook.h"

#include "generated/common/ParameterEngine.h"
#include "generated/common/tree/TreeBuilder.h"

namespace korv::engine {
namespace {

// The design runtime's register catalogue, reached through the instance.
class HostRegisterCatalog : public RegisterCatalog {
public:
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
    const TreeProfile* profile = engine.profile().tree;
    EngineHost& host = engine.host();
    if (profile == nullptr) {
        return;
    }
    HostRegisterCatalog registers(host);
    TreeBuildInputs inputs;
    inputs.tree = host.parameterTree();
    inputs.enterNode = [&host](std::int32_t id, ParameterNode* node) { host.enterParameterNode(id, node); };
    inputs.directRegisterAccess = host.directRegisterAccess();
    inputs.registers = &registers;
    inputs.runtimeDesignParameters = [&host]() -> const ParameterNode* {
        return host.runtimeParameterInfo();
    };
    inputs.designParameterIdsByName = &engine.catalogue().designParameterIdsByName;
    inputs.log = [&engine](int level, std::string_view text) { engine.log(level, text); };
    buildParameterTree(*profile, inputs);
}

}  // namespace korv::engine

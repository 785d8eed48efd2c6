#include "generated/common/frame/EngineLayer.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "generated/common/ParameterEngine.h"
#include "generated/common/frame/AppletInstance.h"
#include "generated/common/persist/Persistence.h"
#include "interfaces/aprun/Aprun.h"

namespace korv::engine {

namespace {

// Node changes that wait for a deferred tree build at most; a start makes a few dozen.
constexpr size_t kDeferredEditsKept = 512;

class EngineLayer final : public applet::ParameterLayer, private EngineHost {
public:
    EngineLayer(const AppletProfile& profile, applet::AppletInstance& instance)
        : instance(instance), engine(profile, *this) {}
    ~EngineLayer() override { instance.deferTreeBuild(nullptr); }
    EngineLayer(const EngineLayer&) = delete;
    EngineLayer& operator=(const EngineLayer&) = delete;

    // ---- ParameterLayer ---------------------------------------------------------------------------
    void buildCatalogues() override { engine.buildCatalogues(); }
    void resolveDesignParameterIds() override { engine.resolveDesignParameterIds(); }
    // The tree is built when first asked for (its description, its nodes, a setter changing a node's
    // access or limits): a start that is asked none of these builds no tree. It is built from what
    // stays as it was at start (tables, design, catalogue), so it comes out the same either way. With
    // direct register access on, the build reports the registers it refuses: it runs at start, where
    // those reports belong.
    void initParameterInfo() override {
        if (instance.directRegisterAccess()) {
            runHook(engine.profile().initParameterInfo);
            return;
        }
        treeDeferred.store(true, std::memory_order_release);
        instance.deferTreeBuild([this] {
            runHook(engine.profile().initParameterInfo);
            std::lock_guard<std::mutex> guard(deferredEditsLock);
            for (auto& [id, edit] : deferredEdits) applyEdit(id, edit);
            deferredEdits.clear();
            treeDeferred.store(false, std::memory_order_release);
        });
    }
    void readDesignInfo() override { runHook(engine.profile().readDesignInfo); }
    void applyDefaults() override { runHook(persist::applyDefaults); }

    void setParameter(int id, const void* value, unsigned int dma, int type) override {
        engine.setSdkParameter(id, value, dma, type);
    }
    void getParameter(int id, void* value, unsigned int dma, int type) override {
        engine.getSdkParameter(id, value, dma, type);
    }
    int lookupProcessOfPort(unsigned int port) const override { return engine.lookupProcessOfPort(port); }

    std::optional<int> parameterIdByName(std::string_view name) const override {
        const auto& ids = engine.catalogue().parameterIdsByName;
        const auto it = ids.find(std::string(name));
        if (it == ids.end()) return std::nullopt;
        return it->second;
    }
    const char* parameterNameAt(int index) const override {
        const auto& names = engine.catalogue().parameterNamesByIndex;
        const auto it = names.find(index);
        return it == names.end() ? nullptr : it->second.c_str();
    }
    int parameterCount() const override {
        return static_cast<int>(engine.catalogue().parameterNamesByIndex.size());
    }
    std::optional<std::uint64_t> eventMaskByName(std::string_view name) const override {
        const auto& masks = engine.catalogue().eventMasksByName;
        const auto it = masks.find(std::string(name));
        if (it == masks.end()) return std::nullopt;
        return it->second;
    }
    const char* eventNameByMask(std::uint64_t mask) const override {
        const auto& names = engine.catalogue().eventNamesByMask;
        const auto it = names.find(mask);
        return it == names.end() ? nullptr : it->second.c_str();
    }

    bool loadParameters(Fg_ConfigFileParser& parser) override {
        return persist::loadParameters(engine, parser);
    }
    void saveParameters(Fg_ConfigFileParser& parser) override { persist::saveParameters(engine, parser); }

private:
    // Start-up steps report nothing; a step that fails ends there and the start goes on.
    void runHook(void (*hook)(ParameterEngine&)) {
        if (!hook) return;
        try {
            hook(engine);
        } catch (int) {
        }
    }

    // ---- EngineHost -------------------------------------------------------------------------------
    int runtimeSet(int32_t id, const void* value, uint32_t index, int32_t type) override {
        return instance.runtimeSet(id, value, index, type);
    }
    int runtimeGet(int32_t id, void* value, uint32_t index, int32_t type) override {
        return instance.runtimeGet(id, value, index, type);
    }
    int32_t runtimeIdByName(const char* name) override { return instance.runtimeIdByName(name); }
    int runtimeSaveConfig(const char* path) override { return instance.runtimeSaveConfig(path); }
    ParameterNode* runtimeParameterInfo() override { return instance.runtimeParameterInfo(); }

    AprunDesignHandle design() { return instance.design(); }
    int32_t designRegisterCount() override { return design() ? aprunRegisterCount(design()) : 0; }
    std::string designRegisterName(int32_t index) override {
        const char* name = design() ? aprunRegisterName(design(), index) : nullptr;
        return name ? name : "";
    }
    int32_t designRegisterIdByName(const std::string& name) override {
        return design() ? aprunRegisterIdByName(design(), name.c_str()) : 0;
    }
    bool designEvent(int32_t index, DesignEvent& out) override {
        const AprunEventDescriptor* descriptor = design() ? aprunEventDescriptor(design(), index) : nullptr;
        if (!descriptor) return false;
        out.name = descriptor->name ? descriptor->name : "";
        out.kind = descriptor->kind;
        return true;
    }
    const void* designImage() override { return instance.designImage(); }
    int32_t designRegisterBitWidth(int32_t registerId) override {
        return design() ? aprunRegisterBitWidth(design(), registerId) : 0;
    }
    bool designRegisterWritable(int32_t registerId) override {
        return design() && aprunRegisterWritable(design(), registerId) != 0;
    }

    std::vector<std::string> settingKeys() override { return instance.settingKeys(); }
    std::string setting(const std::string& key) override { return instance.setting(key); }
    void setSetting(const std::string& key, const std::string& value) override {
        instance.setSetting(key, value);
    }

    bool directRegisterAccess() override { return instance.directRegisterAccess(); }
    bool designParametersForAll() override { return instance.designParametersForAll(); }

    bool logEnabled(int) override { return true; }  // the instance's log filters by level
    void log(int level, std::string_view text) override { instance.log(level, text); }

    ParameterTree* parameterTree() override { return instance.parameterTree(); }
    ParameterNode* parameterNode(int32_t id) override {
        instance.parameterTree();  // runs a deferred build
        return instance.portNode(id);
    }
    void enterParameterNode(int32_t id, ParameterNode* node) override { instance.enterPortNode(id, node); }
    // Before the deferred build, a change waits for it: a start that changes limits and access but is
    // never asked for its tree builds none. A host that keeps setting without ever asking for the tree
    // gets it built once the waiting changes fill their room, so that they never pile up.
    void editParameterNode(int32_t id, std::function<void(ParameterNode&)> edit) override {
        // Once the tree is built, which is for good, a change goes to its node without the lock.
        if (treeDeferred.load(std::memory_order_acquire)) {
            std::lock_guard<std::mutex> guard(deferredEditsLock);
            if (treeDeferred.load(std::memory_order_relaxed) && deferredEdits.size() < kDeferredEditsKept) {
                deferredEdits.emplace_back(id, std::move(edit));
                return;
            }
        }
        if (ParameterNode* node = parameterNode(id)) edit(*node);  // builds a deferred tree first
    }
    void applyEdit(int32_t id, const std::function<void(ParameterNode&)>& edit) {
        if (ParameterNode* node = instance.portNode(id)) edit(*node);
    }

    char* handOutText(std::string_view text) override { return instance.handOutText(text); }

    applet::AppletInstance& instance;
    ParameterEngine engine;
    // Node changes made while the tree's build is deferred, replayed in order after it.
    std::mutex deferredEditsLock;
    std::atomic<bool> treeDeferred{false};
    std::vector<std::pair<int32_t, std::function<void(ParameterNode&)>>> deferredEdits;
};

}  // namespace

std::unique_ptr<applet::ParameterLayer> createEngineLayer(const AppletProfile& profile,
                                                          applet::AppletInstance& instance) {
    return std::make_unique<EngineLayer>(profile, instance);
}

}  // namespace korv::engine

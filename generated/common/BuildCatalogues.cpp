#include <climits>
#include <cstdint>
#include <deque>
#include <set>

#include "generated/common/DesignTree.h"
#include "generated/common/ErrorCodes.h"
#include "generated/common/ParameterEngine.h"
#include "paraminfo/ParameterNode.h"

namespace korv::engine {

namespace {

bool isTruthValue(std::string value) {
    for (char& c : value) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return value == "yes" || value == "true" || value == "on" || value == "1";
}

}  // namespace

// With KORV_ENABLE_DTWA on, every design parameter under a category of the runtime's tree is switched
// on in the settings, as if "inspect.conf" named it.
void ParameterEngine::publishDesignParameters() {
    std::deque<ParameterNode*> queue;
    std::set<const ParameterNode*> visited;  // a malformed (cyclic) runtime tree must not loop forever
    if (ParameterNode* root = engineHost.runtimeParameterInfo()) queue.push_back(root);
    while (!queue.empty()) {
        ParameterNode* node = queue.front();
        queue.pop_front();
        if (node->kind != ParameterKind::Category || !visited.insert(node).second) continue;
        const CategoryData& category = node->data.category;
        for (int32_t i = 0; i < category.childCount && category.children; ++i) {
            ParameterNode* child = category.children[i];
            if (!child) continue;
            if (child->kind == ParameterKind::Category) {
                queue.push_back(child);
            } else if (isAccessibleDesignParameterKind(child->kind) && child->sdkName) {
                engineHost.setSetting(child->sdkName, "On");
            }
        }
        if (node->nextRoot && node->nextRoot->kind == ParameterKind::Category)
            queue.push_back(node->nextRoot);
    }
}

void ParameterEngine::addDesignEvents() {
    int count = 0;
    DesignEvent event;
    while (count < kMaxDesignEvents && engineHost.designEvent(count, event)) ++count;

    for (int i = 0; i < count; ++i) {
        if (!engineHost.designEvent(i, event) || event.kind != 1) continue;
        const uint64_t mask = uint64_t{1} << i;
        catalogueMaps.eventMasksByName[event.name] = mask;
        catalogueMaps.eventNamesByMask[mask] = event.name;
    }
    for (const EventRow& row : appletProfile.events) {
        bool found = false;
        for (int i = 0; i < count && !found; ++i) {
            if (!engineHost.designEvent(i, event) || event.name != row.designPath) continue;
            const uint64_t mask = uint64_t{1} << i;
            catalogueMaps.eventMasksByName[row.sdkName] = mask;
            catalogueMaps.eventNamesByMask[mask] = row.sdkName;
            found = true;
        }
        if (!found)
            log(4, std::string("cannot retrieve event id for internal event: '") + row.designPath + "'");
    }
}

void ParameterEngine::buildCatalogues() {
    if (engineHost.designParametersForAll()) publishDesignParameters();

    catalogueMaps.processOfPort[0] = 0;

    int32_t catalogued = 0;
    for (const ParamRow& param : appletProfile.params) {
        if (!param.catalogued) continue;
        catalogueMaps.parameterIdsByName[param.name] = param.id;
        catalogueMaps.parameterNamesByIndex[catalogued++] = param.name;
        catalogueMaps.parameterHelpTexts[param.name] = param.help;
    }

    int32_t nextIndex = catalogued;
    if (engineHost.directRegisterAccess()) {
        const int32_t registers = engineHost.designRegisterCount();
        for (int32_t i = 1; i <= registers; ++i) {
            const std::string registerName = engineHost.designRegisterName(i);
            const int32_t id = engineHost.designRegisterIdByName(registerName);
            // An id below 1 means the design has no such register: no name, no index.
            if (id < 1 || id > INT32_MAX - kDirectRegisterIdBase) continue;
            const std::string name = "DRA_" + registerName;
            catalogueMaps.parameterIdsByName[name] = id + kDirectRegisterIdBase;
            catalogueMaps.parameterNamesByIndex[nextIndex++] = name;
        }
    }

    // An id below 1 means the design has no such parameter, as for design registers.
    for (const std::string& key : engineHost.settingKeys()) {
        if (!isTruthValue(engineHost.setting(key))) continue;
        const int32_t id = engineHost.runtimeIdByName(key.c_str());
        if (id < 1 || id > INT32_MAX - kDirectDesignParameterIdBase) continue;
        const std::string name = "DTWA_" + key;
        catalogueMaps.designParameterIdsByName[name] = id + kDirectDesignParameterIdBase;
        catalogueMaps.parameterNamesByIndex[nextIndex++] = name;
    }

    addDesignEvents();
}

}  // namespace korv::engine

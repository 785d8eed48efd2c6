#include <climits>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "applet/TypedAccess.h"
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

namespace {

// A name of the catalogue beyond the parameter table, with its id.
struct NamedId {
    std::string name;
    int32_t id;
};

// What one start's catalogue is built from besides the applet's own tables.
struct CatalogueSources {
    std::vector<NamedId> registers;         // "DRA_" names
    std::vector<NamedId> designParameters;  // "DTWA_" names
    std::vector<DesignEvent> events;        // the design's events in order
};

Catalogue buildCatalogue(const AppletProfile& profile, const CatalogueSources& sources) {
    Catalogue built;
    built.processOfPort[0] = 0;
    int32_t nextIndex = 0;
    for (const ParamRow& param : profile.params) {
        if (!param.catalogued) continue;
        built.parameterIdsByName[param.name] = param.id;
        built.parameterNamesByIndex[nextIndex++] = param.name;
    }
    for (const NamedId& entry : sources.registers) {
        built.parameterIdsByName[entry.name] = entry.id;
        built.parameterNamesByIndex[nextIndex++] = entry.name;
    }
    for (const NamedId& entry : sources.designParameters) {
        built.designParameterIdsByName[entry.name] = entry.id;
        built.parameterNamesByIndex[nextIndex++] = entry.name;
    }
    const auto& events = sources.events;
    for (size_t i = 0; i < events.size(); ++i) {
        if (events[i].kind != 1) continue;
        const uint64_t mask = uint64_t{1} << i;
        built.eventMasksByName[events[i].name] = mask;
        built.eventNamesByMask[mask] = events[i].name;
    }
    for (const EventRow& row : profile.events) {
        for (size_t i = 0; i < events.size(); ++i) {
            if (events[i].name != row.designPath) continue;
            const uint64_t mask = uint64_t{1} << i;
            built.eventMasksByName[row.sdkName] = mask;
            built.eventNamesByMask[mask] = row.sdkName;
            break;
        }
    }
    return built;
}

// A catalogue built before, with copies of everything it was built from.
struct KeptCatalogue {
    std::vector<NamedId> rows;
    std::vector<std::pair<std::string, std::string>> eventRows;
    std::vector<DesignEvent> events;
    std::shared_ptr<const Catalogue> catalogue;

    bool builtFrom(const AppletProfile& profile, const std::vector<DesignEvent>& designEvents) const {
        size_t row = 0;
        for (const ParamRow& param : profile.params) {
            if (!param.catalogued) continue;
            if (row == rows.size() || rows[row].id != param.id || rows[row].name != param.name) return false;
            ++row;
        }
        if (row != rows.size() || eventRows.size() != profile.events.size()) return false;
        for (size_t i = 0; i < eventRows.size(); ++i) {
            if (eventRows[i].first != profile.events[i].designPath ||
                eventRows[i].second != profile.events[i].sdkName)
                return false;
        }
        if (events.size() != designEvents.size()) return false;
        for (size_t i = 0; i < events.size(); ++i) {
            if (events[i].kind != designEvents[i].kind || events[i].name != designEvents[i].name)
                return false;
        }
        return true;
    }
};

constexpr size_t kCataloguesKept = 8;

// Without direct access names a catalogue depends on the applet's tables and the design's events
// alone: every start of an applet in the process shares one, built at its first start.
std::shared_ptr<const Catalogue> sharedCatalogue(const AppletProfile& profile,
                                                 const CatalogueSources& sources) {
    static std::mutex lock;
    static std::vector<KeptCatalogue> kept;
    {
        std::lock_guard<std::mutex> guard(lock);
        for (const KeptCatalogue& candidate : kept) {
            if (candidate.builtFrom(profile, sources.events)) return candidate.catalogue;
        }
    }
    KeptCatalogue entry{.rows = {},
                        .eventRows = {},
                        .events = sources.events,
                        .catalogue = std::make_shared<const Catalogue>(buildCatalogue(profile, sources))};
    for (const ParamRow& param : profile.params) {
        if (param.catalogued) entry.rows.push_back(NamedId{.name = param.name, .id = param.id});
    }
    for (const EventRow& row : profile.events) entry.eventRows.emplace_back(row.designPath, row.sdkName);
    std::lock_guard<std::mutex> guard(lock);
    if (kept.size() == kCataloguesKept) kept.erase(kept.begin());
    kept.push_back(entry);
    return entry.catalogue;
}

}  // namespace

std::vector<DesignEvent> ParameterEngine::readDesignEvents() {
    // The design's events in order; the first that cannot be read ends the list.
    std::vector<DesignEvent> events;
    for (DesignEvent event; events.size() < static_cast<size_t>(kMaxDesignEvents) &&
                            engineHost.designEvent(static_cast<int32_t>(events.size()), event);)
        events.push_back(std::move(event));
    for (const EventRow& row : appletProfile.events) {
        bool found = false;
        for (const DesignEvent& event : events) found = found || event.name == row.designPath;
        if (!found)
            log(4, std::string("cannot retrieve event id for internal event: '") + row.designPath + "'");
    }
    return events;
}

void ParameterEngine::buildCatalogues() {
    if (engineHost.designParametersForAll()) publishDesignParameters();

    CatalogueSources sources;
    if (engineHost.directRegisterAccess()) {
        const int32_t registers = engineHost.designRegisterCount();
        for (int32_t i = 1; i <= registers; ++i) {
            const std::string registerName = engineHost.designRegisterName(i);
            const int32_t id = engineHost.designRegisterIdByName(registerName);
            // An id below 1 means the design has no such register: no name, no index.
            if (id < 1 || id > INT32_MAX - kDirectRegisterIdBase) continue;
            sources.registers.push_back(
                NamedId{.name = "DRA_" + registerName, .id = id + kDirectRegisterIdBase});
        }
    }

    // An id below 1 means the design has no such parameter, as for design registers.
    for (const std::string& key : engineHost.settingKeys()) {
        if (!isTruthValue(engineHost.setting(key))) continue;
        const int32_t id = engineHost.runtimeIdByName(key.c_str());
        if (id < 1 || id > INT32_MAX - kDirectDesignParameterIdBase) continue;
        sources.designParameters.push_back(
            NamedId{.name = "DTWA_" + key, .id = id + kDirectDesignParameterIdBase});
    }

    sources.events = readDesignEvents();
    if (sources.registers.empty() && sources.designParameters.empty()) {
        catalogueMaps = sharedCatalogue(appletProfile, sources);
    } else {
        catalogueMaps = std::make_shared<const Catalogue>(buildCatalogue(appletProfile, sources));
    }
}

}  // namespace korv::engine

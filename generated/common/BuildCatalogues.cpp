#include <climits>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/ParameterNode.h"
#include "base/TypedAccess.h"
#include "generated/common/DesignTree.h"
#include "generated/common/ErrorCodes.h"
#include "generated/common/ParameterEngine.h"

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
    std::shared_ptr<const DesignEvents> events;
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
    const auto& events = sources.events->events;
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

constexpr size_t kKept = 8;

// A design opened from the applet's own image has the same events at every start: the first start
// of the process reads them, the later ones share that copy. A design from a file may change between
// starts and is read each time. Entries are never dropped, so that their addresses can serve as keys.
class KeptDesignEvents {
public:
    std::shared_ptr<const DesignEvents> find(const AppletProfile& profile, const void* image) {
        std::lock_guard<std::mutex> guard(lock);
        for (const Entry& entry : entries) {
            if (entry.profile == &profile && entry.image == image) return entry.events;
        }
        return nullptr;
    }
    // The copy kept for the pair: `events`, or the one another start kept first.
    std::shared_ptr<const DesignEvents> keep(const AppletProfile& profile, const void* image,
                                             std::shared_ptr<const DesignEvents> events) {
        std::lock_guard<std::mutex> guard(lock);
        for (const Entry& entry : entries) {
            if (entry.profile == &profile && entry.image == image) return entry.events;
        }
        if (entries.size() < kKept)
            entries.push_back(Entry{.profile = &profile, .image = image, .events = events});
        return events;
    }
    bool isKept(const DesignEvents* events) {
        std::lock_guard<std::mutex> guard(lock);
        for (const Entry& entry : entries) {
            if (entry.events.get() == events) return true;
        }
        return false;
    }

private:
    struct Entry {
        const AppletProfile* profile;
        const void* image;
        std::shared_ptr<const DesignEvents> events;
    };
    std::mutex lock;
    std::vector<Entry> entries;
};

KeptDesignEvents& keptDesignEvents() {
    static KeptDesignEvents kept;
    return kept;
}

// A catalogue built before, with copies of everything it was built from.
struct KeptCatalogue {
    std::vector<NamedId> rows;
    std::vector<std::pair<std::string, std::string>> eventRows;
    std::shared_ptr<const DesignEvents> events;
    std::shared_ptr<const Catalogue> catalogue;

    bool builtFrom(const AppletProfile& profile, const DesignEvents& designEvents, bool eventsKept) const {
        // A kept copy of a design's events belongs to one applet's tables: the same copy, the same
        // catalogue.
        if (eventsKept || events.get() == &designEvents) return events.get() == &designEvents;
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
        const auto& own = events->events;
        const auto& other = designEvents.events;
        if (own.size() != other.size()) return false;
        for (size_t i = 0; i < own.size(); ++i) {
            if (own[i].kind != other[i].kind || own[i].name != other[i].name) return false;
        }
        return true;
    }
};

// Without direct access names a catalogue depends on the applet's tables and the design's events
// alone: every start of an applet in the process shares one, built at its first start.
std::shared_ptr<const Catalogue> sharedCatalogue(const AppletProfile& profile,
                                                 const CatalogueSources& sources) {
    static std::mutex lock;
    static std::vector<KeptCatalogue> kept;
    const bool eventsKept = keptDesignEvents().isKept(sources.events.get());
    {
        std::lock_guard<std::mutex> guard(lock);
        for (const KeptCatalogue& candidate : kept) {
            if (candidate.builtFrom(profile, *sources.events, eventsKept)) return candidate.catalogue;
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
    if (kept.size() == kKept) kept.erase(kept.begin());
    kept.push_back(entry);
    return entry.catalogue;
}

}  // namespace

std::shared_ptr<const DesignEvents> ParameterEngine::readDesignEvents() {
    const void* image = engineHost.designImage();
    std::shared_ptr<const DesignEvents> events =
        image != nullptr ? keptDesignEvents().find(appletProfile, image) : nullptr;
    if (!events) {
        // The design's events in order; the first that cannot be read ends the list.
        auto read = std::make_shared<DesignEvents>();
        for (DesignEvent event; read->events.size() < static_cast<size_t>(kMaxDesignEvents) &&
                                engineHost.designEvent(static_cast<int32_t>(read->events.size()), event);)
            read->events.push_back(std::move(event));
        for (const EventRow& row : appletProfile.events) {
            bool found = false;
            for (const DesignEvent& event : read->events) found = found || event.name == row.designPath;
            if (!found) read->missingPaths.emplace_back(row.designPath);
        }
        events = image != nullptr ? keptDesignEvents().keep(appletProfile, image, std::move(read))
                                  : std::move(read);
    }
    for (const std::string& path : events->missingPaths)
        log(4, std::string("cannot retrieve event id for internal event: '") + path + "'");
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

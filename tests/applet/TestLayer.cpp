/*
 * A small parameter layer that the frame drives during start-up and parameter access. Each build
 * step first appends its name to the process-wide journal, then throws a `std::runtime_error` if
 * `throwingStep()` names it; this is how tests see the order of steps and inject failures.
 * Parameters are looked up in the fixed rows table. Only the width reaches the design: `setWidth`
 * writes it through the runtime to the register id resolved in `resolveDesignParameterIds`, so
 * that step must run before `applyDefaults` or `loadParameters`. Errors are thrown as int codes,
 * which the layer itself catches where a refused value is to be skipped.
 */
#include "tests/applet/TestLayer.h"

#include <cstring>
#include <stdexcept>

#include "base/ErrorCodes.h"
#include "base/TypedAccess.h"
#include "generated/common/RuntimeBlock.h"
#include "generated/common/frame/AppletInstance.h"
#include "paraminfo/ConfigFileParser.h"
#include "paraminfo/ParameterTree.h"

namespace korv::applet::testing {
namespace {

struct Row {
    int id;
    const char* name;
    bool readOnly;
};

// Table order fixes the index used by `parameterNameAt` and `parameterCount`. Ids `kRefusingId`
// and `kThrowingId` are listed so setters pass `findRow`, but the setter refuses them with
// `kErrOutOfRange`.
constexpr Row kRows[] = {
    {.id = kWidthId, .name = "FG_WIDTH", .readOnly = false},
    {.id = kReadOnlyId, .name = "FG_READONLY", .readOnly = true},
    {.id = kTextId, .name = "FG_TEXT", .readOnly = false},
    {.id = kRefusingId, .name = "FG_REFUSING", .readOnly = false},
    {.id = kThrowingId, .name = "FG_THROWING", .readOnly = false},
};

struct EventRow {
    const char* name;
    std::uint64_t mask;
};

// No event has mask 0x2, so a lookup of that mask returns nullptr.
constexpr EventRow kEvents[] = {
    {.name = "EVENT_FIRST", .mask = 0x1},
    {.name = "EVENT_THIRD", .mask = 0x4},
};

// The step is journaled before the throw, so after an injected failure the journal ends with the
// failing step's name, followed later by "destroy".
void record(const std::string& step) {
    layerJournal().push_back(step);
    if (throwingStep() == step) {
        throw std::runtime_error("step failed: " + step);
    }
}

const Row* findRow(int id) {
    for (const Row& row : kRows) {
        if (row.id == id) {
            return &row;
        }
    }
    return nullptr;
}

class TestLayer final : public ParameterLayer {
public:
    // The constructor writes to the journal directly rather than through `record`, so it never
    // throws.
    explicit TestLayer(AppletInstance& instance) : instance(instance) {
        layerJournal().push_back("construct");
    }
    ~TestLayer() override { layerJournal().push_back("destroy"); }

    void buildCatalogues() override { record("buildCatalogues"); }
    void resolveDesignParameterIds() override {
        record("resolveDesignParameterIds");
        // The register id is kept for `setWidth`; a later default or loaded width goes to whatever
        // id this returned.
        widthRegister = instance.runtimeIdByName(kWidthRegister);
    }
    void initParameterInfo() override {
        record("initParameterInfo");
        ParameterTree* tree = instance.parameterTree();
        // A "Geometry" category with one integer node for the width. `enterPortNode` ties
        // `kWidthId` to that node.
        ParameterNode* category = tree->addCategory(0, nullptr, "Geometry");
        ParameterNode* width =
            tree->addInteger(category, "Width", "FG_WIDTH", 0, kWidthMax, 1, 3, 0, 1, "pixel", kWidthId, 0);
        instance.enterPortNode(kWidthId, width);
    }
    void readDesignInfo() override { record("readDesignInfo"); }
    // `record` sits outside the try, so an injected `runtime_error` escapes. Only an int code from
    // `setWidth`, such as a runtime refusal, is swallowed.
    void applyDefaults() override {
        record("applyDefaults");
        try {
            setWidth(kWidthDefault);
        } catch (int) {
            // A refused default is skipped.
        }
    }

    void setParameter(int id, const void* value, unsigned int dma, int /*type*/) override {
        // The port is checked first, so a non-zero dma throws `kErrNotExisting` before the id is
        // looked at.
        lookupProcessOfPort(dma);
        const Row* row = findRow(id);
        if (row == nullptr) {
            throw kErrNotExisting;
        }
        // A read-only row is refused with `kErrReadOnly` before the switch, so `kReadOnlyId` never
        // reaches its default branch.
        if (row->readOnly) {
            throw kErrReadOnly;
        }
        switch (id) {
            case kWidthId:
                setWidth(*static_cast<const int*>(value));
                break;
            case kTextId:
                // The caller's text is copied into the member string, so the caller keeps
                // ownership of its buffer.
                text = static_cast<const char*>(value);
                break;
            default:
                throw kErrOutOfRange;
        }
    }

    // No row lookup here: `kRefusingId` and unknown ids both end in `kErrNotExisting`, and
    // `kReadOnlyId` always reads 7.
    void getParameter(int id, void* value, unsigned int dma, int type) override {
        lookupProcessOfPort(dma);
        switch (id) {
            case kWidthId:
                std::memcpy(value, &width, sizeof(width));
                break;
            case kReadOnlyId: {
                const int constant = 7;
                std::memcpy(value, &constant, sizeof(constant));
                break;
            }
            case kTextId:
                // For the hand-out type the instance returns the text pointer. Otherwise the text
                // is copied into the caller's buffer, which must have room for it and its
                // terminator.
                if (type == kTypeHandOutText) {
                    *static_cast<char**>(value) = instance.handOutText(text);
                } else {
                    std::strcpy(static_cast<char*>(value), text.c_str());
                }
                break;
            case kThrowingId:
                throw std::runtime_error("unexpected");
            default:
                throw kErrNotExisting;
        }
    }

    int lookupProcessOfPort(unsigned int port) const override {
        if (port != 0) {
            throw kErrNotExisting;
        }
        return 0;
    }

    std::optional<int> parameterIdByName(std::string_view name) const override {
        for (const Row& row : kRows) {
            if (name == row.name) {
                return row.id;
            }
        }
        return std::nullopt;
    }
    const char* parameterNameAt(int index) const override {
        // Out-of-range indexes, negative or at least 5, give nullptr.
        return index >= 0 && index < parameterCount() ? kRows[index].name : nullptr;
    }
    int parameterCount() const override { return static_cast<int>(std::size(kRows)); }
    std::optional<std::uint64_t> eventMaskByName(std::string_view name) const override {
        for (const EventRow& event : kEvents) {
            if (name == event.name) {
                return event.mask;
            }
        }
        return std::nullopt;
    }
    const char* eventNameByMask(std::uint64_t mask) const override {
        for (const EventRow& event : kEvents) {
            if (mask == event.mask) {
                return event.name;
            }
        }
        return nullptr;
    }

    bool loadParameters(Fg_ConfigFileParser& parser) override {
        std::int32_t value = 0;
        // A missing or unreadable "FG_WIDTH" key for port 0 makes the load report failure without
        // touching the width.
        if (parser.parsePortIntKey(0, "FG_WIDTH", value) != 0) {
            return false;
        }
        try {
            // A width outside 0..4096, or one the runtime refuses, is skipped while the load still
            // reports success.
            setWidth(value);
        } catch (int) {
            // A refused value is skipped.
        }
        return true;
    }
    void saveParameters(Fg_ConfigFileParser& parser) override {
        // Only port 0's section is written, holding the width last set successfully.
        parser.writePortSection(0);
        parser.writeConfigFileIntKey("FG_WIDTH", width);
    }

private:
    void setWidth(int value) {
        // Range 0..`kWidthMax` inclusive: 4096 passes, 4097 throws `kErrOutOfRange`.
        if (value < 0 || value > kWidthMax) {
            throw kErrOutOfRange;
        }
        const int result = instance.runtimeSet(widthRegister, &value, 0, 1);
        // A non-zero runtime result is thrown as the error code, and `width` is changed only after
        // the register write succeeded.
        if (result != 0) {
            throw result;
        }
        width = value;
    }

    AppletInstance& instance;
    int widthRegister = 0;
    int width = 0;
    std::string text = "initial";
};

}  // namespace

// Function-local statics give one journal and one throwing-step name for the whole process,
// created on first use.
std::vector<std::string>& layerJournal() {
    static std::vector<std::string> journal;
    return journal;
}

std::string& throwingStep() {
    static std::string step;
    return step;
}

std::unique_ptr<ParameterLayer> createTestLayer(AppletInstance& instance) {
    return std::make_unique<TestLayer>(instance);
}

// The definition carries no `info` callback. `appletDefinition()` adds `testInfo` on top of this.
AppletDefinition makeTestDefinition(const char* fixedName, DesignImage (*image)(), bool caseSensitive) {
    return AppletDefinition{
        .identity = {.fixedName = fixedName,
                     .vendorName = "Korvane GmbH",
                     .version = "2.5",
                     .loadAppletId = 0,
                     .boardCode = 1877},
        .settingsCaseSensitive = caseSensitive,
        .designImage = image,
        .createParameterLayer = &createTestLayer,
        .runtimeTextIds = engine::runtimeBlockIds,
        .info = nullptr,
    };
}

}  // namespace korv::applet::testing

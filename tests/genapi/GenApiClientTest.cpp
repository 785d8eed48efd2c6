// Each applet's GenApi description read by a real GenApi client library. The client's device is an
// applet instance: a read or write at an address is the applet's typed GET or SET of the parameter
// whose SDK id is that address. Every node the description names resolves; every readable integer,
// float and enumeration feature reads what the applet's GET answers; a value the client writes
// reaches the applet.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/ParameterNode.h"
#include "base/TypedAccess.h"
#include "sim/control/SimControl.h"
#include "tests/genapi/AppletDevice.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TestedApplets.h"

namespace {

using namespace korv::engine;
using korv::testing::AppletInstance;
using korv::testing::TestedApplet;

constexpr std::size_t kTextCell = 1 << 16;

// The applet's typed access behind the client's memory, by the kind of each node of its tree.
class AppletMemory {
public:
    explicit AppletMemory(const TestedApplet& applet) : fg(applet) {
        if (!fg.started()) return;
        const auto* roots = static_cast<const ParameterNode*>(fg.api.getParameterInfo(fg.cell(), 0));
        for (const ParameterNode* root = roots; root != nullptr; root = root->nextRoot) collect(root);
    }

    bool started() const { return fg.started(); }

    std::string xml() {
        std::uint64_t size = 0;
        if (fg.api.getParameterInfoXML(fg.cell(), 0, nullptr, &size) != 0) return {};
        std::vector<char> text(size);
        if (fg.api.getParameterInfoXML(fg.cell(), 0, text.data(), &size) != 0) return {};
        return std::string(text.data());
    }

    // The type code and cell width the applet takes for the node with this id; type 0: no such node.
    std::pair<int, std::size_t> cellOf(std::int32_t id, std::size_t size) const {
        const auto found = kinds.find(id);
        if (found == kinds.end()) return {0, 0};
        switch (found->second) {
            case ParameterKind::Float:
                return {kTypeDouble, 8};
            case ParameterKind::String:
                return {kTypeText, size};
            case ParameterKind::Unsigned64:
            case ParameterKind::Integer64:
                return {kTypeUInt64, 8};
            default:
                return {size == 8 ? kTypeUInt64 : kTypeInt32, size == 8 ? 8 : 4};
        }
    }

    bool access(std::uint64_t address, std::uint32_t size, void* buffer, bool write) {
        const auto id = static_cast<std::int32_t>(address);
        const auto [type, width] = cellOf(id, size);
        if (type == 0 || (type != kTypeText && width != size)) return false;
        std::vector<unsigned char> cell(type == kTypeText ? kTextCell : 8, 0);
        if (write) {
            // A text keeps its terminating NUL: the cell is larger than any text register.
            std::memcpy(cell.data(), buffer,
                        std::min<std::size_t>(size, type == kTypeText ? cell.size() - 1 : width));
            const int result = fg.api.setParameterWithType(fg.cell(), id, cell.data(), 0, type);
            if (result == 0)
                writes.push_back({id, std::vector<unsigned char>(cell.begin(), cell.begin() + width)});
            return result == 0;
        }
        if (fg.api.getParameterWithType(fg.cell(), id, cell.data(), 0, type) != 0) return false;
        std::memcpy(buffer, cell.data(), std::min<std::size_t>(size, cell.size()));
        return true;
    }

    // The applet's own answer for the id, widened as the client widens it; false when it refuses.
    bool get(std::int32_t id, bool isFloat, bool isSigned, double& real, std::int64_t& integer) {
        unsigned char cell[8] = {};
        const auto [type, width] = cellOf(id, isFloat ? 8 : 4);
        if (fg.api.getParameterWithType(fg.cell(), id, cell, 0, type == 0 ? kTypeInt32 : type) != 0)
            return false;
        if (isFloat) {
            std::memcpy(&real, cell, sizeof real);
        } else if (width == 8) {
            std::memcpy(&integer, cell, sizeof integer);
        } else {
            std::int32_t narrow = 0;
            std::memcpy(&narrow, cell, sizeof narrow);
            integer = isSigned ? narrow : static_cast<std::int64_t>(static_cast<std::uint32_t>(narrow));
        }
        return true;
    }

    // The SETs the applet accepted, in order: id and the value cell as the applet received it.
    struct Write {
        std::int32_t id;
        std::vector<unsigned char> cell;
    };
    std::vector<Write> writes;

private:
    void collect(const ParameterNode* node) {
        if (node->kind == ParameterKind::Category) {
            for (int i = 0; i < node->data.category.childCount; ++i) collect(node->data.category.children[i]);
        } else if (node->id != 0) {
            kinds[node->id] = node->kind;
        }
    }

    AppletInstance fg;
    std::map<std::int32_t, ParameterKind> kinds;
};

gboolean accessMemory(void* context, guint64 address, guint32 size, void* buffer, gboolean write) {
    return static_cast<AppletMemory*>(context)->access(address, size, buffer, write != FALSE) ? TRUE : FALSE;
}

// The element names of the description's nodes by tag, and every node reference (p... elements).
struct Description {
    std::map<std::string, std::string> tagOfName;
    std::vector<std::string> references;
};

Description readDescription(const std::string& xml) {
    Description description;
    for (std::size_t at = xml.find('<'); at != std::string::npos; at = xml.find('<', at + 1)) {
        const std::size_t end = xml.find('>', at);
        if (end == std::string::npos) break;
        const std::string element = xml.substr(at + 1, end - at - 1);
        const std::size_t space = element.find(' ');
        const std::string tag = element.substr(0, space);
        const std::size_t name = element.find("Name=");
        if (space != std::string::npos && name != std::string::npos && tag != "EnumEntry" &&
            element.compare(0, 19, "RegisterDescription") != 0) {
            const char quote = element[name + 5];
            const std::size_t close = element.find(quote, name + 6);
            description.tagOfName[element.substr(name + 6, close - name - 6)] = tag;
        }
        if (tag.size() > 1 && tag[0] == 'p' && std::isupper(static_cast<unsigned char>(tag[1]))) {
            const std::size_t closing = xml.find("</" + tag + ">", end);
            if (closing != std::string::npos)
                description.references.push_back(xml.substr(end + 1, closing - end - 1));
        }
    }
    return description;
}

// One applet instance as the client's device, with the client's reading of its description.
class GenApiClient : public ::testing::TestWithParam<TestedApplet> {
protected:
    void SetUp() override {
        korvSimResetAll();
        memory = std::make_unique<AppletMemory>(GetParam());
        ASSERT_TRUE(memory->started());
        xml = memory->xml();
        ASSERT_FALSE(xml.empty());
        description = readDescription(xml);
        device = korv_applet_device_new(accessMemory, memory.get());
        gc = arv_gc_new(ARV_DEVICE(device), xml.data(), xml.size());
        ASSERT_NE(gc, nullptr);
        // Every read and write goes to the applet: no cache, and the applet decides about ranges.
        arv_gc_set_register_cache_policy(gc, ARV_REGISTER_CACHE_POLICY_DISABLE);
        arv_gc_set_range_check_policy(gc, ARV_RANGE_CHECK_POLICY_DISABLE);
        arv_gc_set_access_check_policy(gc, ARV_ACCESS_CHECK_POLICY_DISABLE);
    }
    void TearDown() override {
        if (gc != nullptr) g_object_unref(gc);
        if (device != nullptr) g_object_unref(device);
        memory.reset();
    }

    std::vector<std::string> namesTagged(const std::set<std::string>& tags) const {
        std::vector<std::string> names;
        for (const auto& [name, tag] : description.tagOfName) {
            if (tags.count(tag) != 0) names.push_back(name);
        }
        return names;
    }

    korv::testing::ScratchFolder scratch{"genapi"};
    std::unique_ptr<AppletMemory> memory;
    std::string xml;
    Description description;
    KorvAppletDevice* device = nullptr;
    ArvGc* gc = nullptr;
};

struct ErrorText {
    GError* error = nullptr;
    ~ErrorText() { g_clear_error(&error); }
    std::string text() const { return error != nullptr ? error->message : ""; }
};

TEST_P(GenApiClient, EveryNodeAndReferenceResolves) {
    ASSERT_GT(description.tagOfName.size(), 1u);
    for (const auto& [name, tag] : description.tagOfName) {
        EXPECT_NE(arv_gc_get_node(gc, name.c_str()), nullptr) << tag << " " << name;
    }
    for (const std::string& reference : description.references) {
        EXPECT_NE(arv_gc_get_node(gc, reference.c_str()), nullptr) << "reference " << reference;
    }
    ArvGcNode* root = arv_gc_get_node(gc, "Root");
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(ARV_IS_GC_CATEGORY(root));
}

// Whether the description declares the integer register signed (the client keeps that to itself).
bool signedRegister(const std::string& xml, const std::string& name) {
    const std::size_t start = xml.find("<IntReg Name=\"" + name + "\">");
    if (start == std::string::npos) return false;
    const std::size_t end = xml.find("</IntReg>", start);
    const std::size_t sign = xml.find("<Sign>Signed</Sign>", start);
    return sign != std::string::npos && sign < end;
}

// The register behind a feature of the description and the SDK id it addresses; null when none.
ArvGcRegister* registerOf(ArvGc* gc, const std::string& feature, std::int32_t& id) {
    ArvGcNode* reg = arv_gc_get_node(gc, (feature + "_Reg").c_str());
    if (reg == nullptr) reg = arv_gc_get_node(gc, feature.c_str());
    if (reg == nullptr || !ARV_IS_GC_REGISTER(reg)) return nullptr;
    id = static_cast<std::int32_t>(arv_gc_register_get_address(ARV_GC_REGISTER(reg), nullptr));
    return ARV_GC_REGISTER(reg);
}

TEST_P(GenApiClient, ReadableFeaturesReadWhatTheAppletAnswers) {
    int compared = 0;
    for (const std::string& name : namesTagged({"Integer", "Float", "Enumeration"})) {
        ArvGcNode* node = arv_gc_get_node(gc, name.c_str());
        ASSERT_NE(node, nullptr) << name;
        const std::string& tag = description.tagOfName.at(name);
        std::int32_t id = 0;
        ArvGcRegister* reg = registerOf(gc, name, id);
        if (reg == nullptr) continue;  // a feature without a register of its own
        double real = 0;
        std::int64_t integer = 0;
        const bool isFloat = tag == "Float";
        const bool isSigned = signedRegister(xml, arv_gc_feature_node_get_name(ARV_GC_FEATURE_NODE(reg)));
        if (!memory->get(id, isFloat, isSigned, real, integer)) continue;  // the applet answers no value
        ErrorText failure;
        if (isFloat) {
            const double seen = arv_gc_float_get_value(ARV_GC_FLOAT(node), &failure.error);
            EXPECT_EQ(failure.error, nullptr) << name << ": " << failure.text();
            EXPECT_EQ(seen, real) << name;
        } else if (tag == "Enumeration") {
            const gint64 seen = arv_gc_enumeration_get_int_value(ARV_GC_ENUMERATION(node), &failure.error);
            EXPECT_EQ(seen, integer) << name << ": " << failure.text();
        } else {
            const gint64 seen = arv_gc_integer_get_value(ARV_GC_INTEGER(node), &failure.error);
            EXPECT_EQ(failure.error, nullptr) << name << ": " << failure.text();
            EXPECT_EQ(seen, integer) << name;
        }
        ++compared;
    }
    EXPECT_GT(compared, 0);
}

template <typename Value>
Value cellValue(const std::vector<unsigned char>& cell) {
    Value value{};
    std::memcpy(&value, cell.data(), std::min(sizeof value, cell.size()));
    return value;
}

// A write through the client is one SET of the feature's id with the written value, which the applet
// accepted. Enumerations get every entry, integers and floats the value the client read (the applet
// may refuse an entry that other settings rule out at the moment; such a write is not counted).
TEST_P(GenApiClient, ClientWritesReachTheApplet) {
    int reached = 0;
    for (const std::string& name : namesTagged({"Integer", "Float", "Enumeration"})) {
        ArvGcNode* node = arv_gc_get_node(gc, name.c_str());
        std::int32_t id = 0;
        if (node == nullptr || registerOf(gc, name, id) == nullptr) continue;
        const std::string& tag = description.tagOfName.at(name);
        std::vector<double> values;
        ErrorText reading;
        if (tag == "Enumeration") {
            guint count = 0;
            gint64* entries =
                arv_gc_enumeration_dup_available_int_values(ARV_GC_ENUMERATION(node), &count, &reading.error);
            for (guint i = 0; i < count; ++i) values.push_back(static_cast<double>(entries[i]));
            g_free(entries);
        } else if (tag == "Float") {
            const double now = arv_gc_float_get_value(ARV_GC_FLOAT(node), &reading.error);
            if (reading.error == nullptr) values.push_back(now);
        } else {
            const gint64 now = arv_gc_integer_get_value(ARV_GC_INTEGER(node), &reading.error);
            if (reading.error == nullptr) values.push_back(static_cast<double>(now));
        }
        for (const double value : values) {
            memory->writes.clear();
            ErrorText failure;
            gboolean written = FALSE;
            if (tag == "Enumeration") {
                written = arv_gc_enumeration_set_int_value(ARV_GC_ENUMERATION(node),
                                                           static_cast<gint64>(value), &failure.error);
            } else if (tag == "Float") {
                arv_gc_float_set_value(ARV_GC_FLOAT(node), value, &failure.error);
                written = failure.error == nullptr;
            } else {
                arv_gc_integer_set_value(ARV_GC_INTEGER(node), static_cast<gint64>(value), &failure.error);
                written = failure.error == nullptr;
            }
            if (!written) continue;
            ASSERT_EQ(memory->writes.size(), 1u) << name << " " << value;
            EXPECT_EQ(memory->writes[0].id, id) << name;
            const auto& cell = memory->writes[0].cell;
            const double received = tag == "Float"     ? cellValue<double>(cell)
                                    : cell.size() == 8 ? static_cast<double>(cellValue<std::int64_t>(cell))
                                                       : static_cast<double>(cellValue<std::uint32_t>(cell));
            const double expected = tag != "Float" && cell.size() == 4
                                        ? static_cast<double>(static_cast<std::uint32_t>(value))
                                        : value;
            EXPECT_EQ(received, expected) << name;
            ++reached;
        }
    }
    EXPECT_GT(reached, 0);
}

KORV_INSTANTIATE_FOR_APPLETS(GenApiClient);

}  // namespace

/*
 * Builds the mosaikframe parameter tree from its profile, using a runtime design category and a
 * small register catalog as inputs. It renders the tree as a GenApi description through
 * getParameterInfoXML and checks the text with checkXml and readXml. Each case switches direct
 * register access and the published design parameters on or off. It then expects certain node
 * names, no text containing DRA_, and one piece of escaped description text.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "generated/common/tree/TreeBuilder.h"
#include "generated/mosaikframe/Tables.h"
#include "paraminfo/ParameterInfoBuilderXML.h"
#include "tests/treeinfo/TreeXmlCheck.h"

using namespace korv::engine;

namespace {

// Three fixed registers: name takes a 1-based index, idByName maps the names to ids 40 to 42 and
// answers 0 for any other name, and only id 41 is read-only.
class Registers : public RegisterCatalog {
public:
    std::int32_t count() const override { return 3; }
    std::string name(std::int32_t index) const override { return kNames[index - 1]; }
    std::int32_t idByName(const std::string& name) const override {
        for (int i = 0; i < 3; ++i)
            if (name == kNames[i]) return 40 + i;
        return 0;
    }
    // Width by id: 40 has 8 bits, 41 has 32, and any other id has 64.
    std::int32_t bitWidth(std::int32_t id) const override { return id == 40 ? 8 : id == 41 ? 32 : 64; }
    bool writable(std::int32_t id) const override { return id != 41; }

private:
    static constexpr const char* kNames[] = {"Device1_Process0_Mode", "Device1_Process0_Count",
                                             "Device1_Process0_Buffer_0_Address"};
};

// The GenApi description of a mosaikframe tree, parsed strictly.
std::string describe(bool directRegisterAccess, bool designParameters) {
    ParameterTree tree{1};
    ParameterTree runtime{1};
    ParameterNode* design = runtime.addCategory(0, nullptr, "Design");
    ParameterTree::setNodeSdkName(design, "DesignCategory");
    // The display name holds <, > and the byte 0xB5, so the second case can check how they come
    // out in the description.
    runtime.addFloat(design, "Gain <\xB5V>", "Gain", 0.0, 24.0, 0.5, 7, 1, 1, "\xB5V", 3, 0);
    ParameterNode* mode = runtime.addEnumeration(design, "Mode & more", "Mode", 2, 7, 1, 1, nullptr, 4, 0);
    ParameterTree::setEnumEntry(mode, 0, "A", 0, "MODE_A");
    ParameterTree::setEnumEntry(mode, 1, "B", 1, "MODE_B");
    // Only with designParameters do the two design nodes get ids under DTWA_ names; the empty map
    // publishes none.
    const std::map<std::string, std::int32_t> published =
        designParameters ? std::map<std::string, std::int32_t>{{"DTWA_Gain", 2000003}, {"DTWA_Mode", 2000004}}
                         : std::map<std::string, std::int32_t>{};
    Registers registers;
    TreeBuildInputs inputs;
    inputs.tree = &tree;
    inputs.enterNode = [](std::int32_t, ParameterNode*) {};
    inputs.directRegisterAccess = directRegisterAccess;
    inputs.registers = &registers;
    // The builder gets the runtime roots through this callback; runtime is captured by reference
    // and lives until describe returns.
    inputs.runtimeDesignParameters = [&runtime] { return runtime.rootOfPort(0); };
    inputs.designParameterIdsByName = &published;
    buildParameterTree(*korv::mosaikframe::form().profile.tree, inputs);

    std::uint64_t size = 0;
    // The call with a null buffer supplies size, which sizes the buffer that the second call
    // fills.
    EXPECT_EQ(korv::paraminfo::getParameterInfoXML(&tree, "mosaikframe", 0, nullptr, &size), 0);
    std::vector<char> buffer(size);
    EXPECT_EQ(korv::paraminfo::getParameterInfoXML(&tree, "mosaikframe", 0, buffer.data(), &size), 0);
    // The returned string runs up to the first NUL in the buffer.
    return buffer.data();
}

}  // namespace

TEST(MosaikframeXml, IsWellFormedAndEveryReferenceResolves) {
    struct Case {
        const char* name;
        bool directRegisterAccess;
        bool designParameters;
        std::vector<std::string> expectedNames;
        const char* expectedText;
    };
    const Case cases[] = {
        {"fixed part only",
         false,
         false,
         {"FG_WIDTH", "FG_TRIGGERIN_DEBOUNCE", "FG_PIXELFORMAT", "FG_LUT_SAVE_FILE"},
         "<Description>Frames/Sec</Description>"},
        // Register nodes stay out of the description; the design parameters are in it.
        {"with both direct-access parts",
         true,
         true,
         {"FG_WIDTH", "DTWA_Gain", "DTWA_Mode"},
         "<Description>Gain &lt;\xC2\xB5V&gt;</Description>"},
    };
    for (const Case& c : cases) {
        const std::string text = describe(c.directRegisterAccess, c.designParameters);
        EXPECT_EQ(treeinfo_test::checkXml(text), "") << c.name;
        const treeinfo_test::XmlFacts facts = treeinfo_test::readXml(text);
        for (const std::string& name : c.expectedNames) {
            EXPECT_TRUE(facts.names.count(name)) << c.name << ": " << name << " missing";
        }
        EXPECT_EQ(text.find("DRA_"), std::string::npos) << c.name;
        // The second case expects the float's display name with < and > escaped and the 0xB5 byte
        // written as the two bytes 0xC2 0xB5.
        EXPECT_NE(text.find(c.expectedText), std::string::npos) << c.name << ": " << c.expectedText;
    }
}

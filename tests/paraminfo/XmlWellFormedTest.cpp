/*
 * Checks that the XML description produced from each test tree is well-formed. It also checks that
 * the description is internally consistent. Each tree, and one tree holding all four, is rendered
 * with ParameterInfoBuilderXML::buildXml and parsed back with libxml2. The test then checks the
 * root element and the ModelName round trip. Finally, collect gathers every Name attribute and
 * every reference text, and each reference must match a gathered name.
 */
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "XmlTrees.h"
#include "paraminfo/ParameterInfoBuilderXML.h"

namespace {

// xmlNodeGetContent allocates the text, so it is copied into a std::string and released with
// xmlFree. A null result becomes an empty string.
std::string textOf(const xmlNode* node) {
    xmlChar* content = xmlNodeGetContent(node);
    std::string text = content != nullptr ? reinterpret_cast<const char*>(content) : "";
    xmlFree(content);
    return text;
}

// Walks the sibling list depth-first. Names go into a set, so duplicate Name attributes collapse
// and the later count can only be 0 or 1. A reference is the whole text content of a pFeature,
// pValue or pPort element.
void collect(const xmlNode* node, std::set<std::string>& names, std::vector<std::string>& references) {
    for (; node != nullptr; node = node->next) {
        if (node->type != XML_ELEMENT_NODE) continue;
        const std::string element = reinterpret_cast<const char*>(node->name);
        if (xmlChar* name = xmlGetProp(node, BAD_CAST "Name")) {
            names.insert(reinterpret_cast<const char*>(name));
            xmlFree(name);
        }
        if (element == "pFeature" || element == "pValue" || element == "pPort")
            references.push_back(textOf(node));
        collect(node->children, names, references);
    }
}

}  // namespace

// Each document parses, and every pFeature, pValue and pPort names an element that exists.
TEST(ParameterInfoXmlWellFormed, DocumentsParseAndReferencesResolve) {
    struct Row {
        const char* name;
        std::vector<std::function<void(ParameterTree&)>> builders;
    };
    const Row rows[] = {
        {.name = "small", .builders = {buildSmallTree}},
        {.name = "categories", .builders = {buildCategoryTree}},
        {.name = "hostile", .builders = {buildHostileTree}},
        {.name = "designParameters", .builders = {buildDesignParameterTree}},
        {.name = "all",
         .builders = {buildSmallTree, buildCategoryTree, buildHostileTree, buildDesignParameterTree}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ParameterTree tree(1);
        for (const auto& build : row.builders) build(tree);
        // The model name holds a double quote and a Latin-1 byte. After parsing, that byte must
        // read back as the two-byte UTF-8 sequence checked below.
        const std::string document = ParameterInfoBuilderXML(tree, "mosaik\"frame\xB5", 0).buildXml();

        // XML_PARSE_NONET keeps the parser from fetching anything over the network while reading
        // the document.
        xmlDoc* parsed = xmlReadMemory(document.data(), static_cast<int>(document.size()), "description.xml",
                                       nullptr, XML_PARSE_NONET);
        ASSERT_NE(parsed, nullptr) << document;
        const xmlNode* root = xmlDocGetRootElement(parsed);
        EXPECT_STREQ(reinterpret_cast<const char*>(root->name), "RegisterDescription");
        xmlChar* model = xmlGetProp(root, BAD_CAST "ModelName");
        EXPECT_STREQ(reinterpret_cast<const char*>(model), "mosaik\"frame\xC2\xB5");
        xmlFree(model);

        std::set<std::string> names;
        std::vector<std::string> references;
        collect(root, names, references);
        // Without at least one reference, the loop below would pass without checking anything.
        EXPECT_FALSE(references.empty());
        for (const std::string& reference : references) EXPECT_EQ(names.count(reference), 1u) << reference;
        xmlFreeDoc(parsed);
    }
}

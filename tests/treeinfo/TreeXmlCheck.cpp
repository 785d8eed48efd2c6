/*
 * Parses a description with libxml2 from memory, with network access off and parser messages
 * silenced, then walks every element once to gather node names, repeated names and the targets of
 * pFeature and pValue into XmlFacts. checkXml builds on readXml and reports the first problem in a
 * fixed order: a failed parse, then the first repeated name, then the first reference that names
 * no node. An empty string means none was found.
 */
#include "tests/treeinfo/TreeXmlCheck.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

namespace treeinfo_test {
namespace {

std::string textOf(const xmlChar* text) {
    return reinterpret_cast<const char*>(text);
}

void collect(xmlNode* node, XmlFacts& facts) {
    // Walks the siblings in order and recurses into each one's children, so the recursion depth
    // follows the element nesting.
    for (xmlNode* n = node; n != nullptr; n = n->next) {
        if (n->type != XML_ELEMENT_NODE) continue;
        const std::string element = textOf(n->name);
        // Entry names repeat across enumerations that share a table; only nodes must be unique.
        if (element != "EnumEntry") {
            if (xmlChar* name = xmlGetProp(n, reinterpret_cast<const xmlChar*>("Name"))) {
                // A failed insert means the name was already seen; each further sighting adds one
                // more entry.
                if (!facts.names.insert(textOf(name)).second) facts.duplicates.push_back(textOf(name));
                xmlFree(name);
            }
        }
        if (element == "pFeature" || element == "pValue") {
            xmlChar* content = xmlNodeGetContent(n);
            facts.references.push_back(textOf(content));
            xmlFree(content);
        }
        collect(n->children, facts);
    }
}

}  // namespace

XmlFacts readXml(const std::string& text) {
    XmlFacts facts;
    xmlDoc* doc = xmlReadMemory(text.data(), static_cast<int>(text.size()), "description.xml", nullptr,
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (doc == nullptr) return facts;
    facts.wellFormed = true;
    collect(xmlDocGetRootElement(doc), facts);
    xmlFreeDoc(doc);
    return facts;
}

std::string checkXml(const std::string& text) {
    const XmlFacts facts = readXml(text);
    if (!facts.wellFormed) return "not well-formed";
    if (!facts.duplicates.empty()) return "node name used twice: " + facts.duplicates.front();
    for (const std::string& reference : facts.references) {
        if (facts.names.count(reference) == 0) return "reference to a missing node: " + reference;
    }
    return {};
}

}  // namespace treeinfo_test

#pragma once

// Strict reading of a GenApi description: well-formed, node names unique, every pFeature and pValue
// naming a node of the document.

#include <set>
#include <string>
#include <vector>

namespace treeinfo_test {

struct XmlFacts {
    bool wellFormed = false;
    std::set<std::string> names;          // Name attributes of the nodes (enumeration entries excluded)
    std::vector<std::string> references;  // contents of pFeature and pValue
    std::vector<std::string> duplicates;  // node names met twice
};

XmlFacts readXml(const std::string& text);

// Empty when the document holds together, else what is wrong with it. Where no XML parser is
// available (the Windows build), only a non-empty document is required.
std::string checkXml(const std::string& text);

}  // namespace treeinfo_test

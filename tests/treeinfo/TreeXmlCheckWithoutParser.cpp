/*
 * Without an XML parser, readXml returns empty facts and checkXml only checks that the text starts
 * with "<?xml".
 */
#include "tests/treeinfo/TreeXmlCheck.h"

namespace treeinfo_test {

XmlFacts readXml(const std::string&) {
    return {};
}

std::string checkXml(const std::string& text) {
    return text.rfind("<?xml", 0) == 0 ? std::string() : std::string("no XML prologue");
}

}  // namespace treeinfo_test

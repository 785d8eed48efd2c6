/*
 * Turns the parameters of one port into a GenApi register-description XML document built in a
 * single string. buildXml walks every category root of the port down to its leaf parameters. Each
 * exported leaf is written as a register element plus its feature element, and the feature's name
 * is filed under its parent's category in the XmlCategory tree held in `root`. Only after all
 * parameters are written is that tree written out as Category elements, followed by the closing
 * port and root tags. getParameterInfoXML wraps the build in a size-query-and-copy protocol for a
 * caller's buffer.
 */
#include "paraminfo/ParameterInfoBuilderXML.h"

#include <charconv>
#include <cstring>
#include <map>
#include <string_view>

#include "paraminfo/TextNumbers.h"

namespace {

using korv::errors::kErrBufferTooSmall;
using korv::errors::kErrNoMemory;
using korv::errors::kErrNoSuchPort;
using korv::errors::kErrNotExisting;
using korv::paraminfo::formatDouble;

constexpr const char* kRootCategory = "Root";
constexpr const char* kRegisterCategory = "Direct Register Access";
constexpr const char* kWideIntegerName = "FG_TRANSFER_LEN";
constexpr int kXmlDoublePrecision = 12;
constexpr int kIntegerLength = 4;
constexpr int kWideIntegerLength = 8;
constexpr int kFloatLength = 8;
constexpr int kStringLength = 4096;
// Room reserved per node of the port: a little above what an enumeration with a few entries takes,
// so that the document is seldom moved while it grows.
constexpr std::size_t kReservedBytesPerNode = 800;

constexpr const char* kPrologue =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "\n"
    "<RegisterDescription\n";
constexpr const char* kStartTagRest =
    "VendorName=\"Korvane\"\n"
    "StandardNameSpace=\"None\"\n"
    "SchemaMajorVersion=\"1\"\n"
    "SchemaMinorVersion=\"0\"\n"
    "SchemaSubMinorVersion=\"1\"\n"
    "MajorVersion=\"1\"\n"
    "MinorVersion=\"0\"\n"
    "SubMinorVersion=\"0\"\n"
    "ProductGuid=\"0\"\n"
    "VersionGuid=\"0\"\n"
    "xmlns=\"http://www.genicam.org/GenApi/Version_1_0\"\n"
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"\n"
    "xsi:schemaLocation=\"http://www.genicam.org/GenApi/Version_1_0 GenApiSchema_Version_1_0.xsd\">\n";
constexpr const char* kEnd =
    "<Port Name=\"DevicePort\"></Port>\n"
    "</RegisterDescription>\n";

bool isLetter(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool isDigit(unsigned char c) {
    return c >= '0' && c <= '9';
}

const char* accessMode(std::int32_t access) {
    // When neither flag is set, the AccessMode element is written empty.
    const bool read = (access & kParameterAccessRead) != 0;
    const bool write = (access & kParameterAccessWrite) != 0;
    if (read && write) return "RW";
    if (read) return "RO";
    return write ? "WO" : "";
}

// Pieces are appended straight to the document, which is reserved once: no text is built apart.
void appendInt(std::string& out, std::int64_t value) {
    // 24 bytes hold any int64 in decimal with its sign (at most 20 characters), so to_chars cannot
    // run out of room.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

void appendUnsigned(std::string& out, std::uint64_t value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

void appendElement(std::string& out, std::string_view tag, std::string_view text) {
    out.append("<").append(tag).append(">").append(text).append("</").append(tag).append(">\n");
}

void writeRegisterBlock(const ParameterNode* node, int length, std::string& out) {
    // Address is written only for a non-zero id; Length, AccessMode and pPort are always written.
    if (node->id != 0) {
        out += "<Address>";
        appendInt(out, node->id);
        out += "</Address>\n";
    }
    out += "<Length>";
    appendInt(out, length);
    out += "</Length>\n";
    appendElement(out, "AccessMode", accessMode(node->access));
    out += "<pPort>DevicePort</pPort>\n";
}

void writeDescription(const ParameterNode* node, std::string& out) {
    // A null or empty display name writes no Description element.
    if (node->displayName != nullptr && node->displayName[0] != '\0') {
        out += "<Description>";
        ParameterInfoBuilderXML::appendEscaped(out, node->displayName);
        out += "</Description>\n";
    }
}

void appendIntegerLimit(std::string& out, const ParameterNode* node, std::string_view tag,
                        std::int32_t value) {
    out.append("<").append(tag).append(">");
    // Integer nodes show their limits as 32-bit unsigned values, so -1 becomes 4294967295, while
    // SignedInteger nodes show -1.
    if (node->kind == ParameterKind::Integer) {
        appendUnsigned(out, static_cast<std::uint32_t>(value));
    } else {
        appendInt(out, value);
    }
    out.append("</").append(tag).append(">\n");
}

// `<open name close`, the start tag of an element named after the node.
void appendNamedTag(std::string& out, std::string_view open, const std::string& name,
                    std::string_view close) {
    out.append(open).append(name).append(close);
}

void writeIntegerForm(const ParameterNode* node, const std::string& name, std::string& out) {
    // An integer whose SDK name equals kWideIntegerName gets an 8-byte register; every other
    // integer gets 4 bytes.
    const bool wide = node->sdkName != nullptr && std::strcmp(node->sdkName, kWideIntegerName) == 0;
    const IntegerData& data = node->data.integer;
    // The register is named name_Reg and the Integer element points at it through pValue; Inc is
    // written only when it is non-zero.
    appendNamedTag(out, "<IntReg Name=\"", name, "_Reg\">\n");
    writeRegisterBlock(node, wide ? kWideIntegerLength : kIntegerLength, out);
    out += "<Sign>Signed</Sign>\n<Endianess>LittleEndian</Endianess>\n</IntReg>\n";
    appendNamedTag(out, "<Integer Name='", name, "'>\n");
    writeDescription(node, out);
    appendNamedTag(out, "<pValue>", name, "_Reg</pValue>\n");
    appendIntegerLimit(out, node, "Min", data.min);
    appendIntegerLimit(out, node, "Max", data.max);
    if (data.inc != 0) appendIntegerLimit(out, node, "Inc", data.inc);
    out += "</Integer>";
}

void writeFloatForm(const ParameterNode* node, const std::string& name, std::string& out) {
    const FloatData& data = node->data.floating;
    appendNamedTag(out, "<FloatReg Name=\"", name, "_Reg\">\n");
    writeRegisterBlock(node, kFloatLength, out);
    out += "<Endianess>LittleEndian</Endianess>\n</FloatReg>\n";
    appendNamedTag(out, "<Float Name=\"", name, "\">\n");
    writeDescription(node, out);
    appendNamedTag(out, "<pValue>", name, "_Reg</pValue>\n");
    // Float limits are formatted by formatDouble with precision 12.
    appendElement(out, "Min", formatDouble(data.min, kXmlDoublePrecision));
    appendElement(out, "Max", formatDouble(data.max, kXmlDoublePrecision));
    out += "</Float>";
}

void writeStringForm(const ParameterNode* node, const std::string& name, std::string& out) {
    // A string is a single StringReg named after the node, with a description and a 4096-byte
    // length, and no separate feature element.
    appendNamedTag(out, "<StringReg Name=\"", name, "\">\n");
    writeDescription(node, out);
    writeRegisterBlock(node, kStringLength, out);
    out += "</StringReg>";
}

// One entry per distinct value, ascending; of several entries with one value the last symbol wins.
std::map<std::int32_t, const char*> enumEntriesByValue(const ParameterNode* node) {
    // A null value or symbol array gives no entries, and a null symbol skips its entry. For
    // example, values 2,1,2 with symbols A,B,C give 1→B and 2→C.
    std::map<std::int32_t, const char*> entries;
    const EnumerationData& data = node->data.enumeration;
    if (data.entryValues == nullptr || data.entrySymbols == nullptr) return entries;
    for (std::int32_t i = 0; i < data.entryCount; ++i) {
        if (data.entrySymbols[i] != nullptr) entries[data.entryValues[i]] = data.entrySymbols[i];
    }
    return entries;
}

void writeEnumerationForm(const ParameterNode* node, const std::string& name, std::string& out) {
    appendNamedTag(out, "<Enumeration Name='", name, "'>\n");
    writeDescription(node, out);
    // Entries are written in ascending value order with escaped symbols; pValue then points at the
    // unsigned 4-byte register written after the Enumeration.
    for (const auto& [value, symbol] : enumEntriesByValue(node)) {
        out += "<EnumEntry Name=\"";
        ParameterInfoBuilderXML::appendEscaped(out, symbol);
        out += "\">\n<Value>";
        appendInt(out, value);
        out += "</Value>\n</EnumEntry>\n";
    }
    appendNamedTag(out, "<pValue>", name, "_Reg</pValue>\n");
    out += "</Enumeration>\n\n";
    appendNamedTag(out, "<IntReg Name=\"", name, "_Reg\">\n");
    writeRegisterBlock(node, kIntegerLength, out);
    out += "<Sign>Unsigned</Sign>\n<Endianess>LittleEndian</Endianess>\n</IntReg>";
}

}  // namespace

XmlCategory* XmlCategory::findSubCategory(const std::string& name) const {
    for (const auto& child : children) {
        // The search is linear by exact name, and the first match wins.
        if (child->categoryName == name) return child.get();
    }
    return nullptr;
}

XmlCategory* XmlCategory::addSubCategory(std::string name) {
    // Children are owned through unique_ptr, so the returned pointer stays valid as more children
    // are added and the vector grows.
    children.push_back(std::make_unique<XmlCategory>(std::move(name)));
    return children.back().get();
}

ParameterInfoBuilderXML::ParameterInfoBuilderXML(const ParameterTree& parameterTree, std::string name,
                                                 std::int32_t portIndex)
    : tree(parameterTree), appletName(std::move(name)), port(portIndex), root(kRootCategory) {}

std::string ParameterInfoBuilderXML::sanitizeName(const std::string& name) {
    std::string result;
    result.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        // Letters are kept anywhere; digits and "_" are kept only from input position 1 on, judged
        // by the input index, so "_2x" becomes "2x" after one pass and "x" after a second.
        const auto c = static_cast<unsigned char>(name[i]);
        if (isLetter(c) || (i > 0 && (isDigit(c) || c == '_'))) result.push_back(static_cast<char>(c));
    }
    return result;
}

std::string ParameterInfoBuilderXML::escapeXml(const char* text) {
    std::string result;
    appendEscaped(result, text);
    return result;
}

void ParameterInfoBuilderXML::appendEscaped(std::string& out, const char* text) {
    if (text == nullptr) return;
    const char* plain = text;  // start of the run of bytes copied as they are
    for (const char* p = text; *p != '\0'; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        // Bytes from 0x20 to 0x7F, other than the five markup characters, are copied in runs; any
        // other byte first flushes the pending run.
        const bool copied =
            c >= 0x20 && c < 0x80 && c != '"' && c != '&' && c != '\'' && c != '<' && c != '>';
        if (copied) continue;
        out.append(plain, p);
        plain = p + 1;
        switch (c) {
            case '"':
                out += "&quot;";
                break;
            case '&':
                out += "&amp;";
                break;
            case '\'':
                out += "&apos;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            default:
                // A byte from 0x80 up is written as the two-byte UTF-8 form of the code point with
                // that value; for example, 0xE9 becomes 0xC3 0xA9.
                if (c >= 0x80) {
                    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
                    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
                } else if (c == '\t' || c == '\n' || c == '\r') {
                    out.push_back(static_cast<char>(c));
                }
                break;
        }
    }
    // This copies the run left after the last replaced byte.
    out.append(plain);
}

std::string ParameterInfoBuilderXML::buildXml() {
    std::string out;
    const std::vector<ParameterNode*>* nodes = tree.nodesOfPort(port);
    // Reserves 800 bytes per node plus one node's worth, so a port with 10 nodes reserves 8800
    // bytes.
    out.reserve(kReservedBytesPerNode * (nodes != nullptr ? nodes->size() + 1 : 1));
    out += kPrologue;
    out += "ModelName=\"";
    appendEscaped(out, appletName.c_str());
    out += "\"\n";
    out += kStartTagRest;
    // Roots are chained through nextRoot. Non-category roots and childless categories are skipped,
    // and each root's children are walked with the root as their parent.
    for (const ParameterNode* rootNode = tree.rootOfPort(port); rootNode != nullptr;
         rootNode = rootNode->nextRoot) {
        const CategoryData& category = rootNode->data.category;
        if (rootNode->kind != ParameterKind::Category || category.children == nullptr) continue;
        for (std::int32_t i = 0; i < category.childCount; ++i) walkNodes(category.children[i], rootNode, out);
    }
    // Category elements come after all parameters, once every feature has been filed.
    writeCategory(root, out);
    out += kEnd;
    return out;
}

void ParameterInfoBuilderXML::walkNodes(const ParameterNode* node, const ParameterNode* parent,
                                        std::string& out) {
    if (node == nullptr) return;
    // A leaf is written with its direct parent, and a category recurses with itself as the parent,
    // so each feature is filed under its nearest enclosing category.
    if (node->kind != ParameterKind::Category) {
        writeParameterNode(node, parent, out);
        return;
    }
    const CategoryData& category = node->data.category;
    if (category.children == nullptr) return;
    for (std::int32_t i = 0; i < category.childCount; ++i) walkNodes(category.children[i], node, out);
}

void ParameterInfoBuilderXML::writeParameterNode(const ParameterNode* node, const ParameterNode* parent,
                                                 std::string& out) {
    const char* parentName = parent->displayName != nullptr ? parent->displayName : "";
    // Unexported nodes, and children of the category whose display name is kRegisterCategory, are
    // neither written nor filed.
    if (node->exported == 0 || std::strcmp(parentName, kRegisterCategory) == 0) return;
    // The feature filed in a category is the SDK name after sanitizeName twice; the node carries
    // exactly that name so that every pFeature finds it. A name that sanitises to nothing cannot be
    // referenced and is left out.
    const std::string name = sanitizeName(sanitizeName(node->sdkName != nullptr ? node->sdkName : ""));
    if (name.empty()) return;
    switch (node->kind) {
        case ParameterKind::Integer:
        case ParameterKind::SignedInteger:
            writeIntegerForm(node, name, out);
            break;
        case ParameterKind::Float:
            writeFloatForm(node, name, out);
            break;
        case ParameterKind::String:
            writeStringForm(node, name, out);
            break;
        case ParameterKind::Enumeration:
            writeEnumerationForm(node, name, out);
            break;
        // Other kinds write nothing and return before filing, so no pFeature names an element that
        // was never written.
        default:
            return;
    }
    fileFeature(parentName, name);
    out += "\n\r";
}

void ParameterInfoBuilderXML::fileFeature(const char* categoryName, const std::string& featureName) {
    XmlCategory* target = &root;
    // The category name is sanitised once here, so the Category element and the pFeature that Root
    // writes for it carry the same name.
    const std::string category = sanitizeName(categoryName);
    // A parent whose name sanitises to nothing, or to "Root", files into Root itself: an empty or a
    // second "Root" category could not be referenced.
    if (categoryName[0] != '\0' && !category.empty() && category != kRootCategory) {
        // Categories are only ever created directly under Root, so the tree is one level deep
        // however deeply the nodes are nested.
        target = root.findSubCategory(category);
        if (target == nullptr) target = root.addSubCategory(category);
    }
    target->addFeature(featureName);
}

void ParameterInfoBuilderXML::writeCategory(const XmlCategory& category, std::string& out) const {
    out.append("<Category Name='").append(category.name());
    // Only Root carries the NameSpace attribute.
    out += category.name() == kRootCategory ? "' NameSpace='Standard' >\n" : "'  >\n";
    // Subcategories are listed as pFeatures before the plain features, and each subcategory's own
    // element follows its parent's closing tag.
    for (const auto& sub : category.subCategories()) appendElement(out, "pFeature", sub->name());
    for (const auto& feature : category.features()) appendElement(out, "pFeature", feature);
    out += "</Category>\n";
    for (const auto& sub : category.subCategories()) writeCategory(*sub, out);
}

namespace korv::paraminfo {

std::int32_t getParameterInfoXML(const ParameterTree* tree, const char* appletName, std::int32_t port,
                                 char* buffer, std::uint64_t* size) noexcept {
    // `size` is required, and a non-null buffer with a size of 0 is refused before any work is
    // done.
    if (size == nullptr) return kErrNotExisting;
    if (buffer != nullptr && *size == 0) return kErrBufferTooSmall;
    // A port without a root has nothing to describe.
    if (tree == nullptr || tree->rootOfPort(port) == nullptr) return kErrNoSuchPort;
    try {
        ParameterInfoBuilderXML builder(*tree, appletName != nullptr ? appletName : "", port);
        const std::string document = builder.buildXml();
        const std::uint64_t length = document.size();
        // With a null buffer, only the needed size is reported. A buffer must be larger than the
        // text to leave room for the terminator: 100 bytes of text need *size of at least 101, and
        // the remainder is zero-filled.
        if (buffer != nullptr) {
            if (length >= *size) return kErrBufferTooSmall;
            std::memcpy(buffer, document.data(), length);
            std::memset(buffer + length, 0, *size - length);
        }
        *size = length + 1;
        return 0;
    } catch (...) {
        return kErrNoMemory;  // the document could not be built in memory
    }
}

}  // namespace korv::paraminfo

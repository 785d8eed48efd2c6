/*
 * Checks the XML parameter description that getParameterInfoXML produces from a ParameterTree
 * built by the XmlTrees helpers. documentOf follows the two-call protocol the function expects: a
 * first call with a null buffer reports the size needed including the terminator, and a second
 * call fills a buffer of that size. Tests compare whole documents or slices cut out with between,
 * covering the register and value nodes of each feature, flat categories, escaping of texts,
 * sanitising of names, and the size and error rules of the buffer interface.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "XmlTrees.h"
#include "paraminfo/ParameterInfoBuilderXML.h"

namespace {

using korv::errors::kErrBufferTooSmall;
using korv::errors::kErrNoSuchPort;
using korv::errors::kErrNotExisting;

std::string documentOf(const ParameterTree& tree) {
    std::uint64_t size = 0;
    EXPECT_EQ(korv::paraminfo::getParameterInfoXML(&tree, "mosaikframe", 0, nullptr, &size), 0);
    // Filling with 'x' lets the check below prove that the last byte was written as a terminator
    // rather than left over.
    std::vector<char> buffer(size, 'x');
    EXPECT_EQ(korv::paraminfo::getParameterInfoXML(&tree, "mosaikframe", 0, buffer.data(), &size), 0);
    EXPECT_EQ(buffer.back(), '\0');
    return std::string(buffer.data());
}

// Returns the text from the first occurrence of from up to, not including, the next occurrence of
// to after it; an empty string when either is absent, so a failed find shows up as a mismatch
// instead of an exception from substr.
std::string between(const std::string& text, const std::string& from, const std::string& to) {
    const std::size_t begin = text.find(from);
    const std::size_t end = text.find(to, begin);
    if (begin == std::string::npos || end == std::string::npos) return {};
    return text.substr(begin, end - begin);
}

// Expected output for buildSmallTree, compared byte for byte: each integer and float feature is
// preceded by its register node, the enumeration is followed by a register with no Address line,
// the string feature appears only as a StringReg, and all features are then listed under flat
// Category nodes before the Port and closing tag. Integer, Enumeration and Category names use
// single quotes while Float and register names use double quotes, and the \n\r separators are part
// of the expected bytes.
const char* const kExpectedSmallDocument =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "\n"
    "<RegisterDescription\n"
    "ModelName=\"mosaikframe\"\n"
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
    "xsi:schemaLocation=\"http://www.genicam.org/GenApi/Version_1_0 GenApiSchema_Version_1_0.xsd\">\n"
    "<IntReg Name=\"FG_WIDTH_Reg\">\n"
    "<Address>100</Address>\n"
    "<Length>4</Length>\n"
    "<AccessMode>RW</AccessMode>\n"
    "<pPort>DevicePort</pPort>\n"
    "<Sign>Signed</Sign>\n"
    "<Endianess>LittleEndian</Endianess>\n"
    "</IntReg>\n"
    "<Integer Name='FG_WIDTH'>\n"
    "<Description>Width</Description>\n"
    "<pValue>FG_WIDTH_Reg</pValue>\n"
    "<Min>16</Min>\n"
    "<Max>16384</Max>\n"
    "<Inc>8</Inc>\n"
    "</Integer>\n\r"
    "<Enumeration Name='FG_PIXELFORMAT'>\n"
    "<Description>Pixel Format</Description>\n"
    "<EnumEntry Name=\"ZERO_LAST\">\n"
    "<Value>0</Value>\n"
    "</EnumEntry>\n"
    "<EnumEntry Name=\"ONE\">\n"
    "<Value>1</Value>\n"
    "</EnumEntry>\n"
    "<EnumEntry Name=\"TWO\">\n"
    "<Value>2</Value>\n"
    "</EnumEntry>\n"
    "<pValue>FG_PIXELFORMAT_Reg</pValue>\n"
    "</Enumeration>\n"
    "\n"
    "<IntReg Name=\"FG_PIXELFORMAT_Reg\">\n"
    "<Length>4</Length>\n"
    "<AccessMode>RW</AccessMode>\n"
    "<pPort>DevicePort</pPort>\n"
    "<Sign>Unsigned</Sign>\n"
    "<Endianess>LittleEndian</Endianess>\n"
    "</IntReg>\n\r"
    "<FloatReg Name=\"FG_TRIGGERIN_DEBOUNCE_Reg\">\n"
    "<Address>300204</Address>\n"
    "<Length>8</Length>\n"
    "<AccessMode>RO</AccessMode>\n"
    "<pPort>DevicePort</pPort>\n"
    "<Endianess>LittleEndian</Endianess>\n"
    "</FloatReg>\n"
    "<Float Name=\"FG_TRIGGERIN_DEBOUNCE\">\n"
    "<Description>Input Debounce (\xC2\xB5s)</Description>\n"
    "<pValue>FG_TRIGGERIN_DEBOUNCE_Reg</pValue>\n"
    "<Min>0.048</Min>\n"
    "<Max>1.512</Max>\n"
    "</Float>\n\r"
    "<StringReg Name=\"FG_LUT_CUSTOM_FILE\">\n"
    "<Address>300000</Address>\n"
    "<Length>4096</Length>\n"
    "<AccessMode>WO</AccessMode>\n"
    "<pPort>DevicePort</pPort>\n"
    "</StringReg>\n\r"
    "<IntReg Name=\"FG_OFFSET_Reg\">\n"
    "<Address>7</Address>\n"
    "<Length>4</Length>\n"
    "<AccessMode></AccessMode>\n"
    "<pPort>DevicePort</pPort>\n"
    "<Sign>Signed</Sign>\n"
    "<Endianess>LittleEndian</Endianess>\n"
    "</IntReg>\n"
    "<Integer Name='FG_OFFSET'>\n"
    "<Description>A&amp;B</Description>\n"
    "<pValue>FG_OFFSET_Reg</pValue>\n"
    "<Min>-5</Min>\n"
    "<Max>5</Max>\n"
    "</Integer>\n\r"
    "<IntReg Name=\"FG_TRANSFER_LEN_Reg\">\n"
    "<Address>5</Address>\n"
    "<Length>8</Length>\n"
    "<AccessMode>RO</AccessMode>\n"
    "<pPort>DevicePort</pPort>\n"
    "<Sign>Signed</Sign>\n"
    "<Endianess>LittleEndian</Endianess>\n"
    "</IntReg>\n"
    "<Integer Name='FG_TRANSFER_LEN'>\n"
    "<Description>Transfer Length</Description>\n"
    "<pValue>FG_TRANSFER_LEN_Reg</pValue>\n"
    "<Min>0</Min>\n"
    "<Max>4294967295</Max>\n"
    "<Inc>1</Inc>\n"
    "</Integer>\n\r"
    "<Category Name='Root' NameSpace='Standard' >\n"
    "<pFeature>ROI</pFeature>\n"
    "</Category>\n"
    "<Category Name='ROI'  >\n"
    "<pFeature>FG_WIDTH</pFeature>\n"
    "<pFeature>FG_PIXELFORMAT</pFeature>\n"
    "<pFeature>FG_TRIGGERIN_DEBOUNCE</pFeature>\n"
    "<pFeature>FG_LUT_CUSTOM_FILE</pFeature>\n"
    "<pFeature>FG_OFFSET</pFeature>\n"
    "<pFeature>FG_TRANSFER_LEN</pFeature>\n"
    "</Category>\n"
    "<Port Name=\"DevicePort\"></Port>\n"
    "</RegisterDescription>\n";

}  // namespace

// Every form, the register block variants, skipped kinds, unexported and register nodes, entry order
// and the Latin-1 micro sign in one document.
TEST(ParameterInfoXml, DocumentOfASmallTree) {
    ParameterTree tree(1);
    buildSmallTree(tree);
    EXPECT_EQ(documentOf(tree), kExpectedSmallDocument);
}

TEST(ParameterInfoXml, CategoriesAreFlatAndShared) {
    ParameterTree tree(1);
    buildCategoryTree(tree);
    const std::string document = documentOf(tree);
    // Cutting from the Root category to the end shows categories written flat: Root lists the
    // other categories in order, each of those follows as a sibling listing only its own features,
    // and the Port node and closing tag come after the last one.
    EXPECT_EQ(document.substr(document.find("<Category Name='Root'")),
              "<Category Name='Root' NameSpace='Standard' >\n"
              "<pFeature>Statistics</pFeature>\n"
              "<pFeature>Sequencer</pFeature>\n"
              "<pFeature>Trigger</pFeature>\n"
              "<pFeature>Overflow</pFeature>\n"
              "<pFeature>DView</pFeature>\n"
              "</Category>\n"
              "<Category Name='Statistics'  >\n"
              "<pFeature>FG_A</pFeature>\n"
              "<pFeature>FG_C</pFeature>\n"
              "</Category>\n"
              "<Category Name='Sequencer'  >\n"
              "<pFeature>FG_B</pFeature>\n"
              "</Category>\n"
              "<Category Name='Trigger'  >\n"
              "<pFeature>FG_MODE</pFeature>\n"
              "</Category>\n"
              "<Category Name='Overflow'  >\n"
              "<pFeature>FG_D</pFeature>\n"
              "</Category>\n"
              "<Category Name='DView'  >\n"
              "<pFeature>FG_E</pFeature>\n"
              "</Category>\n"
              "<Port Name=\"DevicePort\"></Port>\n"
              "</RegisterDescription>\n");
}

TEST(ParameterInfoXml, HostileTextsAreEscapedAndNamesMatchTheirFeatures) {
    ParameterTree tree(1);
    buildHostileTree(tree);
    const std::string document = documentOf(tree);
    // A tab survives in descriptions while the control bytes checked at the end do not, and bytes
    // above 0x7F come out as two-byte sequences.
    EXPECT_NE(document.find("<Description>Tab\there, bell, \xC3\xA9t\xC3\xA9</Description>"),
              std::string::npos);
    // Enum entry names are escaped inside their attribute, and a negative value is written with
    // its sign.
    EXPECT_NE(document.find("<EnumEntry Name=\"&lt;less&gt;\">\n<Value>-7</Value>"), std::string::npos);
    EXPECT_NE(document.find("<EnumEntry Name=\"quote&quot;d\">"), std::string::npos);
    // "_2x" is filed as "x" (sanitised twice), so the node is named "x" too; "..." has no name left.
    EXPECT_NE(document.find("<Integer Name='x'>"), std::string::npos);
    EXPECT_NE(document.find("<Float Name=\"DTWA_ab\">"), std::string::npos);
    EXPECT_NE(document.find("<StringReg Name=\"DTWA_Gre\">"), std::string::npos);
    // A feature whose name sanitises to nothing is left out entirely, its description included.
    EXPECT_EQ(document.find("Only symbols"), std::string::npos);
    // The category lists its features by their sanitised names, the same names their nodes carry,
    // so every pFeature resolves.
    EXPECT_EQ(
        between(document, "<Category Name='Oddnamesquotes'", "</Category>"),
        "<Category Name='Oddnamesquotes'  >\n<pFeature>FG_PLAIN</pFeature>\n<pFeature>x</pFeature>\n"
        "<pFeature>DTWA_ab</pFeature>\n<pFeature>DTWA_Gre</pFeature>\n<pFeature>DTWA_choice</pFeature>\n");
    // A category whose name sanitises to nothing or to "Root" files into Root itself.
    EXPECT_EQ(between(document, "<Category Name='Root'", "</Category>"),
              "<Category Name='Root' NameSpace='Standard' >\n<pFeature>Oddnamesquotes</pFeature>\n"
              "<pFeature>FG_ROOTED</pFeature>\n<pFeature>FG_DIGITS</pFeature>\n");
    // Neither of these control bytes appears anywhere in the output, whether in names or texts.
    EXPECT_EQ(document.find("\x01"), std::string::npos);
    EXPECT_EQ(document.find("\x07"), std::string::npos);
}

TEST(ParameterInfoXml, NamesAndTextsAreSanitised) {
    struct Row {
        const char* input;
        const char* sanitised;
        const char* escaped;
    };
    // In these rows names keep only letters, digits and underscores and lose a leading digit or
    // underscore, though stripping 1 from 1_2 leaves _2; bytes above 0x7F and control bytes are
    // dropped from names. escapeXml turns the five XML special characters into entities, writes
    // bytes above 0x7F as two-byte sequences, and drops 0x1F but keeps the tab.
    const Row rows[] = {
        {.input = "3D View", .sanitised = "DView", .escaped = "3D View"},
        {.input = "_abc", .sanitised = "abc", .escaped = "_abc"},
        {.input = "1_2", .sanitised = "_2", .escaped = "1_2"},
        {.input = "Frames/Sec", .sanitised = "FramesSec", .escaped = "Frames/Sec"},
        {.input = "<a href=\"x\">&'",
         .sanitised = "ahrefx",
         .escaped = "&lt;a href=&quot;x&quot;&gt;&amp;&apos;"},
        {.input = "\xB5s\xFF", .sanitised = "s", .escaped = "\xC2\xB5s\xC3\xBF"},
        {.input = "a\x1F\tb", .sanitised = "ab", .escaped = "a\tb"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.input);
        EXPECT_EQ(ParameterInfoBuilderXML::sanitizeName(row.input), row.sanitised);
        EXPECT_EQ(ParameterInfoBuilderXML::escapeXml(row.input), row.escaped);
    }
}

TEST(ParameterInfoXml, BufferProtocol) {
    ParameterTree tree(1);
    buildSmallTree(tree);
    const std::uint64_t length = std::strlen(kExpectedSmallDocument);

    std::uint64_t size = 0;
    EXPECT_EQ(korv::paraminfo::getParameterInfoXML(&tree, "mosaikframe", 0, nullptr, &size), 0);
    EXPECT_EQ(size, length + 1);

    struct Row {
        const char* name;
        std::int32_t port;
        std::uint64_t size;
        std::int32_t result;
        std::uint64_t sizeAfter;
    };
    // A buffer needs room for the terminator: a size equal to the text length fails and leaves
    // *size as given instead of reporting the need, success sets *size to length + 1 even when
    // more room was offered, and an unknown port fails before anything is written.
    const Row rows[] = {
        {.name = "exact fit with terminator",
         .port = 0,
         .size = length + 1,
         .result = 0,
         .sizeAfter = length + 1},
        {.name = "larger buffer", .port = 0, .size = length + 16, .result = 0, .sizeAfter = length + 1},
        {.name = "no room for terminator",
         .port = 0,
         .size = length,
         .result = kErrBufferTooSmall,
         .sizeAfter = length},
        {.name = "size zero", .port = 0, .size = 0, .result = kErrBufferTooSmall, .sizeAfter = 0},
        {.name = "port outside the tree",
         .port = 1,
         .size = length + 1,
         .result = kErrNoSuchPort,
         .sizeAfter = length + 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Room past every row's size lets the checks see whether anything was written beyond the
        // size the call was given.
        std::vector<char> buffer(length + 32, 'x');
        std::uint64_t rowSize = row.size;
        EXPECT_EQ(
            korv::paraminfo::getParameterInfoXML(&tree, "mosaikframe", row.port, buffer.data(), &rowSize),
            row.result);
        EXPECT_EQ(rowSize, row.sizeAfter);
        if (row.result == 0) {
            EXPECT_EQ(std::string(buffer.data(), length), kExpectedSmallDocument);
            // Bytes from the end of the text up to the given size are zero-filled, 16 of them for
            // the larger-buffer row, and the byte at the size itself stays 'x'.
            for (std::uint64_t i = length; i < row.size; ++i) EXPECT_EQ(buffer[i], '\0');
            EXPECT_EQ(buffer[row.size], 'x');
        } else {
            // A failed call leaves the whole buffer untouched.
            EXPECT_EQ(std::string(buffer.data(), buffer.size()), std::string(buffer.size(), 'x'));
        }
    }
    // A null size pointer fails with kErrNotExisting even in size-query mode.
    EXPECT_EQ(korv::paraminfo::getParameterInfoXML(&tree, "mosaikframe", 0, nullptr, nullptr),
              kErrNotExisting);
    // A port with no root is reported like a port outside the tree, and size stays 0.
    ParameterTree empty(1);
    size = 0;
    EXPECT_EQ(korv::paraminfo::getParameterInfoXML(&empty, "mosaikframe", 0, nullptr, &size), kErrNoSuchPort);
    EXPECT_EQ(size, 0u);
}

// The document reflects the tree as it is now: a limit changed after building shows up.
TEST(ParameterInfoXml, LimitsAreReadOnEveryCall) {
    ParameterTree tree(1);
    buildSmallTree(tree);
    // The first child of the only root is the width feature, the first one listed in the small
    // document.
    ParameterNode* width = tree.rootOfPort(0)->data.category.children[0];
    width->data.integer.max = 8192;
    // Switching access to read only turns the register's AccessMode from RW to RO in the next
    // document.
    width->access = kParameterAccessRead;
    const std::string document = documentOf(tree);
    EXPECT_NE(document.find("<Max>8192</Max>"), std::string::npos);
    EXPECT_NE(document.find("<Address>100</Address>\n<Length>4</Length>\n<AccessMode>RO</AccessMode>"),
              std::string::npos);
}

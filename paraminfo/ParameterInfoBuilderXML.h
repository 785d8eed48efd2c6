#pragma once

// GenApi register description (schema 1.0) of one port of a parameter tree. Each exported integer,
// float, string and enumeration node becomes a register and a feature; features are filed into flat
// categories named after their parent categories. Eight-bit texts are taken as Latin-1 and written
// as UTF-8.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/ErrorCodes.h"
#include "paraminfo/ParameterTree.h"

class XmlCategory {
public:
    explicit XmlCategory(std::string name) : categoryName(std::move(name)) {}

    const std::string& name() const { return categoryName; }
    const std::vector<std::unique_ptr<XmlCategory>>& subCategories() const { return children; }
    const std::vector<std::string>& features() const { return featureNames; }

    bool hasSubCategory(const std::string& name) const { return findSubCategory(name) != nullptr; }
    XmlCategory* findSubCategory(const std::string& name) const;
    // Appends a new category to this one's sub-categories and returns it.
    XmlCategory* addSubCategory(std::string name);
    void addFeature(std::string feature) { featureNames.push_back(std::move(feature)); }

private:
    std::string categoryName;
    std::vector<std::unique_ptr<XmlCategory>> children;
    std::vector<std::string> featureNames;
};

class ParameterInfoBuilderXML {
public:
    ParameterInfoBuilderXML(const ParameterTree& tree, std::string appletName, std::int32_t port);
    virtual ~ParameterInfoBuilderXML() = default;

    std::string buildXml();

    // Letters anywhere, digits and underscores after the first position; everything else dropped.
    static std::string sanitizeName(const std::string& name);
    // Escapes the five XML specials, drops control bytes XML cannot hold, Latin-1 to UTF-8.
    static std::string escapeXml(const char* text);
    static void appendEscaped(std::string& out, const char* text);

private:
    void walkNodes(const ParameterNode* node, const ParameterNode* parent, std::string& out);
    void writeParameterNode(const ParameterNode* node, const ParameterNode* parent, std::string& out);
    void fileFeature(const char* categoryName, const std::string& featureName);
    void writeCategory(const XmlCategory& category, std::string& out) const;

    const ParameterTree& tree;
    std::string appletName;
    std::int32_t port;
    XmlCategory root;
};

namespace korv::paraminfo {

// Answers Fg_getParameterInfoXML for one port; the caller stores the result as its last error.
// A null buffer asks for the size (document length + 1); with a buffer, `*size` must exceed the
// document length. A null size pointer gives kErrNotExisting.
std::int32_t getParameterInfoXML(const ParameterTree* tree, const char* appletName, std::int32_t port,
                                 char* buffer, std::uint64_t* size) noexcept;

}  // namespace korv::paraminfo

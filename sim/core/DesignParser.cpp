// Reader of the design text format (see designs/README.md). Every line is checked in full; any
// malformed line, unknown key or out-of-range number rejects the whole design.

#include <map>
#include <optional>
#include <set>

#include "base/ParameterNode.h"
#include "sim/core/Design.h"
#include "sim/core/NumberText.h"

namespace korv::sim {

namespace {

// 16u << 20 is 16 MiB; larger text is refused before any line is read.
constexpr std::size_t kMaxDesignBytes = 16u << 20;
constexpr std::size_t kMaxLineLength = 4096;
constexpr std::size_t kMaxEntries = 100000;
constexpr std::size_t kMaxEvents = 4096;
// 1u << 20 is 1048576 elements per array.
constexpr std::uint32_t kMaxElements = 1u << 20;
// The capacity counts characters without the terminator.
constexpr std::uint32_t kMaxTextCapacity = 4095;

using Fields = std::map<std::string, std::string, std::less<>>;

struct Line {
    std::string directive;
    Fields fields;
};

// '\r' counts as blank, so lines ending in CRLF tokenize the same as LF lines.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

bool isNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '/' || c == '.' || c == '-';
}

// Bytes at or above 0x80 pass as printable, while control characters and DEL do not.
bool isPrintable(char c) {
    return static_cast<unsigned char>(c) >= 0x20 && c != 0x7f;
}

// Splits "directive key=value key=\"quoted value\"". No escapes: a quoted value ends at the next quote.
std::optional<Line> tokenize(std::string_view text) {
    Line line;
    std::size_t pos = 0;
    auto skipBlanks = [&] {
        while (pos < text.size() && isBlank(text[pos])) ++pos;
    };
    skipBlanks();
    while (pos < text.size() && isNameChar(text[pos])) line.directive += text[pos++];
    if (line.directive.empty()) return std::nullopt;
    // Each field must follow at least one blank. A="x"b=1, or a directive followed directly by a
    // non-name character, stops here because skipBlanks made no progress.
    while (true) {
        std::size_t before = pos;
        skipBlanks();
        if (pos >= text.size()) break;
        if (pos == before) return std::nullopt;
        std::string key;
        while (pos < text.size() && isNameChar(text[pos])) key += text[pos++];
        // An empty value is allowed: "key=" before a blank or at the end of the line gives "".
        if (key.empty() || pos >= text.size() || text[pos] != '=') return std::nullopt;
        ++pos;
        std::string value;
        if (pos < text.size() && text[pos] == '"') {
            // A quoted value runs to the next quote and may hold blanks and tabs.
            std::size_t close = text.find('"', pos + 1);
            if (close == std::string_view::npos) return std::nullopt;
            value.assign(text.substr(pos + 1, close - pos - 1));
            pos = close + 1;
        } else {
            while (pos < text.size() && !isBlank(text[pos])) {
                // An unquoted value may not contain a quote anywhere.
                if (text[pos] == '"') return std::nullopt;
                value += text[pos++];
            }
        }
        // A tab can only occur in quoted values, since an unquoted value ends at it.
        for (char c : value) {
            if (!isPrintable(c) && c != '\t') return std::nullopt;
        }
        // A key given twice rejects the line.
        if (!line.fields.emplace(std::move(key), std::move(value)).second) return std::nullopt;
    }
    return line;
}

// Holds a reference to the tokenized line, so a reader lives only within one parse call.
class LineReader {
public:
    explicit LineReader(const Line& line) : line_(line) {}

    // Fields may be missing; only keys outside the list are refused.
    bool allowed(std::initializer_list<std::string_view> keys) const {
        std::set<std::string_view> known(keys);
        for (const auto& [key, value] : line_.fields) {
            if (known.count(key) == 0) return false;
        }
        return true;
    }
    const std::string* get(std::string_view key) const {
        auto it = line_.fields.find(key);
        return it == line_.fields.end() ? nullptr : &it->second;
    }
    std::string text(std::string_view key, std::string fallback = {}) const {
        const std::string* value = get(key);
        return value ? *value : fallback;
    }
    // An absent key leaves out unchanged and succeeds, so callers preset the default. A present
    // key must parse as an int32.
    bool int32(std::string_view key, std::int32_t& out) const {
        const std::string* value = get(key);
        return value == nullptr || parseInt32(*value, out);
    }

private:
    const Line& line_;
};

// Names are 1 to 255 name characters without '/', which only category paths use.
bool validName(const std::string& name) {
    if (name.empty() || name.size() > 255) return false;
    for (char c : name) {
        if (!isNameChar(c) || c == '/') return false;
    }
    return true;
}

bool readForm(const std::string& text, ValueForm& form) {
    static const std::map<std::string, ValueForm, std::less<>> forms = {{"integer", ValueForm::Integer},
                                                                        {"double", ValueForm::Double},
                                                                        {"text", ValueForm::Text},
                                                                        {"array", ValueForm::Array}};
    auto it = forms.find(text);
    if (it == forms.end()) return false;
    form = it->second;
    return true;
}

// Runs after capacity is read, so a text's initial value is checked against the final capacity.
bool readInitialValue(const LineReader& reader, DesignEntry& entry) {
    const std::string* value = reader.get("value");
    if (value == nullptr) return true;
    switch (entry.form) {
        case ValueForm::Text:
            entry.initialText = *value;
            return entry.initialText.size() <= entry.textCapacity;
        case ValueForm::Double:
            return parseDouble(*value, entry.initialDouble);
        case ValueForm::Integer:
        case ValueForm::Array: {
            std::int64_t signedValue = 0;
            // A leading '-' is parsed as signed and stored as two's complement bits, so "-1"
            // becomes 0xFFFFFFFFFFFFFFFF. It is not masked to the width here.
            if (!value->empty() && (*value)[0] == '-') {
                if (!parseSigned(*value, signedValue)) return false;
                entry.initialInteger = static_cast<std::uint64_t>(signedValue);
                return true;
            }
            return parseUnsigned(*value, entry.initialInteger);
        }
    }
    return false;
}

bool parseEntry(const Line& line, Design& design, bool isRegister) {
    LineReader reader(line);
    if (!reader.allowed({"name", "form", "width", "access", "value", "elements", "capacity"})) return false;
    DesignEntry entry;
    entry.isRegister = isRegister;
    entry.name = reader.text("name");
    if (!validName(entry.name)) return false;
    if (reader.get("form") && !readForm(*reader.get("form"), entry.form)) return false;
    // Double is preset to 64 bits before width is read, so an explicit width still overrides it.
    if (entry.form == ValueForm::Double) entry.bitWidth = 64;
    if (!reader.int32("width", entry.bitWidth) || entry.bitWidth < 1 || entry.bitWidth > 64) return false;
    std::string access = reader.text("access", "rw");
    if (access != "rw" && access != "ro") return false;
    entry.writable = access == "rw";
    std::int32_t elements = 0;
    if (!reader.int32("elements", elements)) return false;
    // elements is nonzero exactly for the array form. Any other form needs zero or no elements
    // key.
    if ((entry.form == ValueForm::Array) != (elements != 0)) return false;
    if (elements < 0 || static_cast<std::uint32_t>(elements) > kMaxElements) return false;
    entry.elementCount = static_cast<std::uint32_t>(elements);
    // capacity defaults to 127 and is range-checked even when absent, but the key itself is
    // accepted only on text entries.
    std::int32_t capacity = static_cast<std::int32_t>(entry.textCapacity);
    if (!reader.int32("capacity", capacity) || capacity < 1 ||
        static_cast<std::uint32_t>(capacity) > kMaxTextCapacity)
        return false;
    if (reader.get("capacity") && entry.form != ValueForm::Text) return false;
    entry.textCapacity = static_cast<std::uint32_t>(capacity);
    if (!readInitialValue(reader, entry)) return false;
    // The entry cap is checked before adding, and addEntry then refuses a name already used.
    return design.entries().size() < kMaxEntries && design.addEntry(std::move(entry));
}

bool parseEvent(const Line& line, Design& design) {
    LineReader reader(line);
    std::int32_t kind = 1;
    // kind defaults to 1 when absent.
    if (!reader.allowed({"name", "kind"}) || !reader.int32("kind", kind)) return false;
    std::string name = reader.text("name");
    if (!validName(name) || design.eventCount() >= kMaxEvents) return false;
    return design.addEvent(std::move(name), kind);
}

bool parseCategory(const Line& line, Design& design) {
    LineReader reader(line);
    if (!reader.allowed({"path", "display", "sdk"})) return false;
    DesignCategory category;
    category.path = reader.text("path");
    // Paths are slash-separated segments with none empty: "a/b" is accepted, while "/a", "a/" and
    // "a//b" are not.
    if (category.path.empty() || category.path.front() == '/' || category.path.back() == '/' ||
        category.path.find("//") != std::string::npos)
        return false;
    // For "a/b/c" the parent is "a/b" and the leaf is "c", and the display and sdk names default
    // to the leaf. addCategory then requires the parent to be declared on an earlier line.
    std::size_t slash = category.path.rfind('/');
    std::string leaf = slash == std::string::npos ? category.path : category.path.substr(slash + 1);
    if (slash != std::string::npos) category.parentPath = category.path.substr(0, slash);
    category.displayName = reader.text("display", leaf);
    category.sdkName = reader.text("sdk", leaf);
    return design.addCategory(std::move(category));
}

bool parseTreeNode(const Line& line, Design& design) {
    LineReader reader(line);
    if (!reader.allowed({"category", "entry", "kind", "display", "min", "max", "inc", "access", "mode",
                         "exported", "unit", "filter"}))
        return false;
    DesignTreeNode node;
    node.categoryPath = reader.text("category");
    node.entryName = reader.text("entry");
    node.displayName = reader.text("display");
    // Limits stay as text and are parsed only in finish, so a limit that does not parse rejects
    // the design there rather than here.
    node.minText = reader.text("min", "0");
    node.maxText = reader.text("max", "0");
    node.incText = reader.text("inc", "1");
    node.unit = reader.text("unit");
    node.filter = reader.text("filter");
    if (!reader.int32("kind", node.kind) || !reader.int32("access", node.access) ||
        !reader.int32("mode", node.mode) || !reader.int32("exported", node.exported))
        return false;
    using Kind = ParameterKind;
    static const std::set<Kind> kinds = {Kind::Integer,       Kind::Enumeration,  Kind::String,
                                         Kind::Float,         Kind::IntegerArray, Kind::Unsigned64,
                                         Kind::SignedInteger, Kind::Integer64};
    auto kind = static_cast<Kind>(node.kind);
    if (kinds.count(kind) == 0) return false;
    const DesignEntry* entry = design.entryByName(node.entryName);
    // The entry must be declared on an earlier line, and the IntegerArray kind pairs with the
    // array form and no other.
    if (entry == nullptr || (kind == Kind::IntegerArray) != (entry->form == ValueForm::Array)) return false;
    return design.addTreeNode(std::move(node));
}

bool parseEnumItem(const Line& line, Design& design) {
    LineReader reader(line);
    if (!reader.allowed({"entry", "label", "value", "symbol"})) return false;
    DesignEnumItem item;
    item.label = reader.text("label");
    item.symbol = reader.text("symbol");
    // value is required here, because int32 alone would accept its absence.
    if (item.label.empty() || !reader.get("value") || !reader.int32("value", item.value)) return false;
    // The entry's Enumeration node must already exist.
    return design.addEnumItem(reader.text("entry"), std::move(item));
}

bool parseHeader(const Line& line, Design& design) {
    LineReader reader(line);
    // The first content line must be the design header; boardcode and appletid default to 0.
    if (line.directive != "design" || !reader.allowed({"name", "boardcode", "appletid"})) return false;
    design.name = reader.text("name");
    return validName(design.name) && reader.int32("boardcode", design.boardCode) &&
           reader.int32("appletid", design.appletId);
}

bool parseLine(const Line& line, Design& design) {
    if (line.directive == "register") return parseEntry(line, design, true);
    if (line.directive == "parameter") return parseEntry(line, design, false);
    if (line.directive == "event") return parseEvent(line, design);
    if (line.directive == "category") return parseCategory(line, design);
    if (line.directive == "node") return parseTreeNode(line, design);
    if (line.directive == "enum") return parseEnumItem(line, design);
    return false;
}

}  // namespace

std::shared_ptr<Design> parseDesign(std::string_view text) {
    if (text.empty() || text.size() > kMaxDesignBytes) return nullptr;
    auto design = std::make_shared<Design>();
    bool headerSeen = false;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view raw = text.substr(pos, end - pos);
        pos = end + 1;
        // Every line, comment lines included, is held to the length limit and may not contain NUL.
        if (raw.size() > kMaxLineLength || raw.find('\0') != std::string_view::npos) return nullptr;
        std::size_t first = raw.find_first_not_of(" \t\r");
        // Blank lines and lines whose first non-blank character is '#' are skipped.
        if (first == std::string_view::npos || raw[first] == '#') continue;
        std::optional<Line> line = tokenize(raw);
        if (!line) return nullptr;
        // After the header every line goes to parseLine, which has no "design" case, so a second
        // header rejects the design.
        bool ok = headerSeen ? parseLine(*line, *design) : parseHeader(*line, *design);
        if (!ok) return nullptr;
        headerSeen = true;
    }
    // A text of only blank and comment lines has no header and gives null. finish then builds the
    // tree, which can still reject limit texts.
    if (!headerSeen || !design->finish()) return nullptr;
    return design;
}

}  // namespace korv::sim

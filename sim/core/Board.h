#pragma once

// One simulated board: the register store that runtime handles and direct hardware access share,
// its ordered write log and the failures that tests arm on it.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sim/core/Design.h"

namespace korv::sim {

struct Cell {
    ValueForm form = ValueForm::Integer;
    std::uint64_t integer = 0;
    double real = 0.0;
    std::string text;
    std::vector<std::uint64_t> elements;
};

enum AccessDirection : std::int32_t { kDirectionWrite = 1, kDirectionRead = 2 };
enum WriteOrigin : std::int32_t { kOriginRuntime = 1, kOriginHardware = 2 };

struct WriteLogEntry {
    std::string name;
    std::int32_t id = 0;
    std::int32_t valueType = 0;
    std::int32_t origin = kOriginRuntime;
    std::uint32_t index = 0;  // element index, or first index of a slice
    std::uint32_t count = 0;  // elements of a slice; 0 for a single value
    std::uint64_t integer = 0;
    double real = 0.0;
    std::string text;
    std::vector<std::uint64_t> elements;
};

struct FailureRule {
    std::int32_t id = 0;  // 0: any id
    std::int32_t directions = kDirectionWrite | kDirectionRead;
    std::uint32_t nth = 0;  // 0: every matching access; n: the n-th matching access only
    std::uint32_t seen = 0;
    std::int32_t code = 0;
};

struct LookupFailureRule {
    std::uint32_t nth = 1;  // the n-th lookup from arming, counted from 1
    std::uint32_t seen = 0;
    std::int32_t answer = 0;
};

class Board {
public:
    // The cell of a design entry, created with the design's power-on value when missing.
    Cell& cellOf(const DesignEntry& entry);
    Cell* findCell(std::string_view name);
    Cell& cellForPreset(std::string_view name, ValueForm form);

    // Binds a design: its entries that have no cell yet get their power-on values.
    void bind(const std::shared_ptr<const Design>& design);
    const std::shared_ptr<const Design>& design() const { return design_; }

    // The code of an armed failure that this access triggers, counting the access against every rule.
    std::optional<std::int32_t> takeFailure(std::int32_t id, AccessDirection direction);
    void addFailure(const FailureRule& rule) { rules_.push_back(rule); }
    // Accesses through runtime handles and direct hardware access since the board was made.
    std::uint32_t accessCount() const { return accesses_; }
    // The answer of an armed id-lookup failure that this lookup triggers.
    std::optional<std::int32_t> takeLookupFailure();
    void addLookupFailure(const LookupFailureRule& rule) { lookupRules_.push_back(rule); }
    std::int32_t pendingFailureCount() const {
        return static_cast<std::int32_t>(rules_.size() + lookupRules_.size());
    }
    void clearFailures() {
        rules_.clear();
        lookupRules_.clear();
    }

    void log(WriteLogEntry entry) { log_.push_back(std::move(entry)); }
    const std::vector<WriteLogEntry>& writeLog() const { return log_; }
    void clearLog() { log_.clear(); }

    // Back to a freshly powered board: cells from the bound design, no log, no armed failures.
    void reset();
    // A hash of every value the board holds; equal boards hash equal.
    std::uint64_t valueDigest() const;

private:
    std::map<std::string, Cell, std::less<>> cells_;
    std::vector<WriteLogEntry> log_;
    std::vector<FailureRule> rules_;
    std::vector<LookupFailureRule> lookupRules_;
    std::uint32_t accesses_ = 0;
    std::shared_ptr<const Design> design_;
};

}  // namespace korv::sim

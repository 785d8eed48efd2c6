#pragma once

#include <atomic>
#include <cstdarg>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "generated/common/AppletProfile.h"
#include "generated/common/Catalogue.h"
#include "generated/common/EngineHost.h"
#include "generated/common/HeldBoardWrites.h"
#include "generated/common/ParamRow.h"
#include "generated/common/RowIndex.h"

namespace korv::engine {

enum class Direction : uint8_t { Write, Read };

class LoadAccess;

// Room for a text answer that is handed out (value type 22), without its terminating NUL.
inline constexpr size_t kStringAnswerCapacity = 655360;

// The parameter layer of one applet instance, driven by the applet's constant tables: shadows,
// resolved register ids, catalogue, dispatch and the handler helpers. Handlers receive it as their
// context. It takes no lock: the frame holds the instance lock around dispatch.
class ParameterEngine {
public:
    ParameterEngine(const AppletProfile& profile, EngineHost& host);
    ~ParameterEngine();
    ParameterEngine(const ParameterEngine&) = delete;
    ParameterEngine& operator=(const ParameterEngine&) = delete;

    const AppletProfile& profile() const { return appletProfile; }
    const Catalogue& catalogue() const { return *catalogueMaps; }

    // Start-up steps.
    void buildCatalogues();
    void resolveDesignParameterIds();
    // Port 0 of the instance's parameter tree, built from the profile's tree (tree/TreeHook.cpp).
    void buildTree(const TreeProfile& tree);

    // Dispatch (typed access). Failures are thrown as int codes.
    void setSdkParameter(int32_t id, const void* value, uint32_t dmaIndex, int32_t type);
    void getSdkParameter(int32_t id, void* value, uint32_t dmaIndex, int32_t type);
    int32_t lookupProcessOfPort(uint32_t port) const;

    // Rows.
    const ParamRow* findRow(int32_t id) const;
    const ParamRow& row(int32_t id) const;  // throws kErrNotAvailable for an id the applet lacks

    // Setters and getters of any parameter, as the dispatchers call them.
    void callSetter(int32_t id, const SetValue& value, bool rethrow);
    void callSetter(const ParamRow& row, const SetValue& value, bool rethrow);
    void callGetter(int32_t id, void* out);
    void callGetter(const ParamRow& row, void* out);
    // A text row's answer: its shadow or constant text itself, else what its getter writes into the
    // engine's answer room of kStringAnswerCapacity bytes.
    std::string textAnswer(const ParamRow& row);

    // The row's setter again with the setting the design runs, rethrow on, as setters call it when
    // what the row writes depends on another row they changed. The row itself does not change, so a
    // value a load left refused stays its answer.
    void reapplySetter(int32_t id, const SetValue& value);

    // The row's own check: the generic setter runs it, and setters of their own run it first.
    void checkValue(const ParamRow& row, const SetValue& value) const;
    // A check of a number against its least and most value and its step: refuses with -6000 or -7080,
    // saying why (valueFault).
    void checkBounds(int64_t value, int64_t least, int64_t most, int64_t step = 1) const;
    // Why the last refusal of checkValue or checkBounds refused; Unsaid once forgotten.
    const ValueFault& valueFault() const { return lastValueFault; }
    void forgetValueFault() const { lastValueFault = {}; }

    // True while a configuration file is loaded: setters that apply values of other rows take them
    // from the shadows the load filled rather than from what the design ran before.
    bool loadingFile() const { return fileLoadDepth > 0; }

    // Runs the setter contract around custom validation and application steps.
    template <class Validate, class Apply>
    void runSetter(const ParamRow& row, const SetValue& value, bool rethrow, Validate&& validate,
                   Apply&& apply);

    // Shadow values by SDK id.
    RowValue& shadow(int32_t id);
    void resetShadows();  // every shadow to its start value, and no refused answers

    // The runtime and the tree as setters reach them: through the held writes while a load holds them.
    int runtimeWrite(int32_t id, const void* value, uint32_t index, int32_t type);
    int runtimeRead(int32_t id, void* value, uint32_t index, int32_t type);
    void editNode(int32_t id, std::function<void(ParameterNode&)> edit);
    // The runtime's own save of its configuration to `path`, answering the runtime's code. It cannot
    // wait in order with the held writes, since its answer says whether the file was written; made
    // during a load it would save the board without the load's writes. So while a load holds writes
    // it is refused with kErrNotAvailable and the runtime is not called.
    int saveRuntimeConfig(const char* path);

    // What the runtime names, looked up without touching the board: a parameter's id (0 or less when
    // the runtime lacks it), and the runtime's own description of a design parameter (null when none).
    int32_t runtimeIdByName(const char* name);
    const ParameterNode* runtimeDesignParameter(const char* name);

    // Design registers by symbolic key.
    bool hasRegister(Reg key) const;
    int32_t registerId(Reg key) const;  // 0 before resolution or when absent
    // A null value throws kErrNotExisting; a key or register that is missing, kErrNotAvailable; a
    // runtime that refuses, its code.
    void writeRegister(Reg key, const void* value, int32_t type);
    void readRegister(Reg key, void* value, int32_t type);
    // A whole table of 32-bit entries, as one slice from index 0. Held writes keep the table itself,
    // so its holder must copy it before any change.
    void writeTable(Reg key, std::shared_ptr<const std::vector<uint32_t>> entries);

    // Registers whose names are built at call time; a name that does not fit or an access that fails
    // throws kErrNotAvailable.
    void accessBuiltName(Direction direction, void* value, int32_t type, const char* format, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 5, 6)))
#endif
        ;

    // Logging through the applet's logger.
    bool logEnabled(int level) {
        return engineHost.logEnabled(level);
    }
    void log(int level, std::string_view text);

    // Node of the instance's parameter tree, or null; while writes are held, as their changes leave it.
    // It is changed only through editNode, which a load holds with its writes.
    const ParameterNode* node(int32_t id) {
        return heldWrites ? heldWrites->node(id) : engineHost.parameterNode(id);
    }

    // Per-instance state of a handler family, created on first use.
    template <class T>
    T& state();

private:
    // ---- reached by the configuration load's transaction only, through LoadAccess ----
    // (its rule: generated/common/persist/Persistence.h)
    friend class LoadAccess;

    // The setter with rethrow off, as the configuration walkers call it; false when it refused the
    // value (its check, or a failed step that put its shadow back). A code it throws regardless passes.
    bool setterTakes(const ParamRow& row, const SetValue& value);
    // Everything a SET of the row checks of the value alone: `check`, then the row's `checkAlone`.
    void checkValueAlone(const ParamRow& row, const SetValue& value);

    // The value a load left refused: the row's getter answers the host and a save with it standing as
    // the row's shadow for that call only, while the shadow keeps the setting the design runs, which
    // every setter reads. Any setter that changes the row with success, or the next load that reads
    // it, ends it.
    void keepRefusedAnswer(const ParamRow& row, RowValue answer);
    void dropRefusedAnswer(const ParamRow& row);
    const RowValue* refusedAnswer(const ParamRow& row) const;
    // Runs `answer` with the row's refused value, where it has one, standing as its shadow.
    template <class Answer>
    void answerWithRefusedValue(const ParamRow& row, Answer&& answer);

    // Marks loadingFile for its lifetime.
    struct FileLoad {
        explicit FileLoad(ParameterEngine& engine) : depth(engine.fileLoadDepth) { ++depth; }
        ~FileLoad() { --depth; }
        FileLoad(const FileLoad&) = delete;
        FileLoad& operator=(const FileLoad&) = delete;
        int& depth;
    };

    // What a load changes of the instance besides the board and the tree: the shadows, the handlers'
    // states and the refused answers. A load saves them, and puts them back for each run after the
    // first and when it fails. The room for them is kept from one load to the next.
    void saveState();
    void restoreState();

    // From holdBoardWrites on, writes to the runtime and changes of tree nodes wait in order (reads
    // answer what they wrote) until they are dropped or released to the board and the tree. Each held
    // write belongs to the row whose setter setterTakes ran (the outermost one) when it was made.
    void holdBoardWrites();
    void dropHeldWrites();
    // What a release came to: all sent, or the first write the board refused, after which nothing more
    // was sent and the registers written went back to what they held before (the tree keeps its nodes).
    struct Release {
        int code = 0;                          // the board's code for the refused write, or 0
        const ParamRow* refusedRow = nullptr;  // the row whose setter made it, where one did
        std::string refusedRegister;           // the name of its register
        std::string notPutBack;                // registers the board would not put back, which hold the
                                               // load's values; empty: it holds what it held before
    };
    Release releaseHeldWrites();

    // ---- the engine's own ----
    void applyGeneric(const ParamRow& row);
    void getGeneric(const ParamRow& row, void* out);
    void answerGet(const ParamRow& row, void* value, uint32_t dmaIndex, int32_t type);
    void handOut(const ParamRow& row, void* value);
    void answerParamDescr(void* value, int32_t type);
    void publishDesignParameters();
    std::shared_ptr<const DesignEvents> readDesignEvents();
    int32_t usableRegisterId(Reg key);
    int32_t registerIdForAccess(Reg key, const void* value);

    struct StateBase {
        virtual ~StateBase() = default;
        virtual std::unique_ptr<StateBase> clone() const = 0;
        // `other` holds the same type: the states of one slot are of one type.
        virtual void copyInto(StateBase& other) const = 0;
    };
    template <class T>
    struct StateHolder : StateBase {
        T value{};
        std::unique_ptr<StateBase> clone() const override { return std::make_unique<StateHolder<T>>(*this); }
        void copyInto(StateBase& other) const override { static_cast<StateHolder<T>&>(other).value = value; }
    };
    using States = std::vector<std::unique_ptr<StateBase>>;
    static void copyStates(const States& from, States& to);
    // The design register's path, or its id where the applet's list lacks it (a built name).
    std::string registerName(int32_t id) const;

    struct SavedState {
        std::vector<RowValue> shadows;
        States states;
        std::unordered_map<int32_t, RowValue> refusedAnswers;
    };

    // Setters running now, nested ones included: only the outermost one of a call notes its refusal.
    struct SetterNesting {
        explicit SetterNesting(int& depth) : depth(depth) { ++depth; }
        ~SetterNesting() { --depth; }
        SetterNesting(const SetterNesting&) = delete;
        SetterNesting& operator=(const SetterNesting&) = delete;
        int& depth;
    };

    const AppletProfile& appletProfile;
    EngineHost& engineHost;
    int setterDepth = 0;
    int32_t reappliedId = 0;  // the row reapplySetter runs, whose refused answer stays
    int fileLoadDepth = 0;
    mutable ValueFault lastValueFault;
    bool outerSetterRefused = false;
    std::unordered_map<int32_t, RowValue> refusedAnswers;  // by SDK id; empty but after a refusing load
    // Shared with the other instances of the applet when it holds no direct access names.
    std::shared_ptr<const Catalogue> catalogueMaps = std::make_shared<const Catalogue>();
    std::shared_ptr<const RowIndex> rowIndexById;  // shared by every instance of the same table
    std::vector<RowValue> shadows;                 // by row index
    std::vector<int32_t> slotOfKey;                // by Reg, -1 when the applet lacks the key
    std::vector<int32_t> designRegisterIds;        // by slot of the applet's register list
    std::vector<bool> missingKeyLogged;            // by Reg: a table fault is logged once
    std::unique_ptr<char[]> stringAnswerBuffer;
    States states;  // by stateSlot
    SavedState savedState;
    std::unique_ptr<HeldBoardWrites> heldRoom;
    HeldBoardWrites* heldWrites = nullptr;  // while a load holds its writes
};

// A number per handler state type, given at the type's first use: a state is found by index, not
// by hashing its type's name at every call.
inline size_t nextStateSlot() {
    static std::atomic<size_t> next{0};
    return next.fetch_add(1, std::memory_order_relaxed);
}

template <class T>
size_t stateSlot() {
    static const size_t slot = nextStateSlot();
    return slot;
}

template <class T>
T& ParameterEngine::state() {
    const size_t index = stateSlot<T>();
    if (index >= states.size()) states.resize(index + 1);
    auto& slot = states[index];
    if (!slot) slot = std::make_unique<StateHolder<T>>();
    return static_cast<StateHolder<T>&>(*slot).value;
}

template <class Validate, class Apply>
void ParameterEngine::runSetter(const ParamRow& row, const SetValue& value, bool rethrow, Validate&& validate,
                                Apply&& apply) {
    const bool outermost = setterDepth == 0;
    const SetterNesting nesting(setterDepth);
    try {
        if (loadingFile() && row.setterCheckInLoad != nullptr) {
            row.setterCheckInLoad(*this, row, value);
        } else if (loadingFile() && row.checkAlone != nullptr) {
            checkValueAlone(row, value);
        } else {
            validate();
        }
    } catch (int) {
        if (outermost) outerSetterRefused = true;
        if (rethrow) throw;
        return;
    }
    RowValue& current = shadow(row.id);
    RowValue saved = current;
    current.store(row.kind, value);
    try {
        apply();
    } catch (int) {
        shadow(row.id) = std::move(saved);
        if (outermost) outerSetterRefused = true;
        if (rethrow) throw;
        return;
    }
    if (row.id != reappliedId) dropRefusedAnswer(row);
}

template <class Answer>
void ParameterEngine::answerWithRefusedValue(const ParamRow& row, Answer&& answer) {
    // Most instances hold no refused value: their answers take no lookup.
    const auto refused = refusedAnswers.empty() ? refusedAnswers.end() : refusedAnswers.find(row.id);
    if (refused == refusedAnswers.end()) {
        answer();
        return;
    }
    // Getters run no setter, so the entry stays where it is for the call.
    RowValue& standing = shadow(row.id);
    RowValue& kept = refused->second;
    std::swap(standing, kept);
    try {
        answer();
    } catch (...) {
        std::swap(standing, kept);
        throw;
    }
    std::swap(standing, kept);
}

}  // namespace korv::engine

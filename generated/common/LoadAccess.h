#pragma once

#include <utility>

#include "generated/common/ParameterEngine.h"

namespace korv::engine {

// The private parts of the engine that a configuration load's transaction reaches
// (generated/common/persist/Persistence.cpp), and the walks that answer as a load would: the defaults'
// walk asks whether a setter takes a value (DefaultsWalk.cpp), the save answers a refused value as the
// load kept it (SaveWalk.cpp). Tests reach them to see what a load keeps (tests/load/), and to hold
// the board's writes or run a file load around a handler as a load does (tests/debugstatus/,
// tests/camerasimulator/). Nothing else may.
class LoadAccess {
public:
    LoadAccess() = delete;

    using Release = ParameterEngine::Release;
    using FileLoad = ParameterEngine::FileLoad;

    static bool setterTakes(ParameterEngine& engine, const ParamRow& row, const SetValue& value) {
        return engine.setterTakes(row, value);
    }
    static void checkValueAlone(ParameterEngine& engine, const ParamRow& row, const SetValue& value) {
        engine.checkValueAlone(row, value);
    }

    static void keepRefusedAnswer(ParameterEngine& engine, const ParamRow& row, RowValue answer) {
        engine.keepRefusedAnswer(row, std::move(answer));
    }
    static void dropRefusedAnswer(ParameterEngine& engine, const ParamRow& row) {
        engine.dropRefusedAnswer(row);
    }
    static const RowValue* refusedAnswer(const ParameterEngine& engine, const ParamRow& row) {
        return engine.refusedAnswer(row);
    }
    template <class Answer>
    static void answerWithRefusedValue(ParameterEngine& engine, const ParamRow& row, Answer&& answer) {
        engine.answerWithRefusedValue(row, std::forward<Answer>(answer));
    }

    static void saveState(ParameterEngine& engine) { engine.saveState(); }
    static void restoreState(ParameterEngine& engine) { engine.restoreState(); }

    static void holdBoardWrites(ParameterEngine& engine) { engine.holdBoardWrites(); }
    static void dropHeldWrites(ParameterEngine& engine) { engine.dropHeldWrites(); }
    static Release releaseHeldWrites(ParameterEngine& engine) { return engine.releaseHeldWrites(); }
};

}  // namespace korv::engine

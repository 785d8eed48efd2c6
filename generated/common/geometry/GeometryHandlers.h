#pragma once

#include <cstdint>

#include "generated/common/ParamRow.h"

// Handlers of the image geometry: pixel format with its Bayer phase, vantage point, sensor size and
// region of interest. Every setter rewrites the frame-buffer register group (and the Bayer phase where
// the applet has one) and then recomputes the maxima of the dependent tree nodes. Limits, steps and
// the write-order rule come from the applet's geometry profile.
namespace korv::geometry {

// The Bayer phase of the current pixel format's pattern, before any correction for ROI and mirroring.
struct BayerPhaseState {
    int32_t pixelFormatBayerPhase = 2;
};

void setPixelFormat(engine::ParameterEngine& engine, const engine::ParamRow& row,
                    const engine::SetValue& value, bool rethrow);
void setVantagePoint(engine::ParameterEngine& engine, const engine::ParamRow& row,
                     const engine::SetValue& value, bool rethrow);
void setSensorWidth(engine::ParameterEngine& engine, const engine::ParamRow& row,
                    const engine::SetValue& value, bool rethrow);
void setSensorHeight(engine::ParameterEngine& engine, const engine::ParamRow& row,
                     const engine::SetValue& value, bool rethrow);
void setWidth(engine::ParameterEngine& engine, const engine::ParamRow& row, const engine::SetValue& value,
              bool rethrow);
void setHeight(engine::ParameterEngine& engine, const engine::ParamRow& row, const engine::SetValue& value,
               bool rethrow);
void setXOffset(engine::ParameterEngine& engine, const engine::ParamRow& row, const engine::SetValue& value,
                bool rethrow);
void setYOffset(engine::ParameterEngine& engine, const engine::ParamRow& row, const engine::SetValue& value,
                bool rethrow);

// What the size and offset setters check of their value alone, before they look at the other rows:
// the least value, the most that the widest setting of the others leaves, and the ROI step. It is also
// all they check at a load (but for the sensor width, below), besides the fit of the image in the
// sensor their writes require: SETs of the pixel format and the vantage point do not look back at the
// frame memory's bounds of the sizes, so a state SETs reach may hold sizes beyond those of its own
// format and vantage point.
// What a load checks of the sizes, offsets and vantage point standing as their shadows before any
// setter runs: the image within the sensor and the memory, and a sensor width that a mirroring vantage
// point takes.
bool geometryHoldsInLoad(engine::ParameterEngine& engine);

void checkGeometryValueAlone(engine::ParameterEngine& engine, const engine::ParamRow& row,
                             const engine::SetValue& value);

// What the sensor width's setter checks at a load: what it checks of its value alone, and beside a
// vantage point that mirrors lines the bound of those points. A SET of such a point checks the sensor
// width as the width's SET checks it there, so no order of SETs leaves a wider sensor beside it.
void checkSensorWidthInLoad(engine::ParameterEngine& engine, const engine::ParamRow& row,
                            const engine::SetValue& value);

// Limit updaters: each sets one maximum of the port-0 tree node of its parameter and swallows every
// failure, leaving the node as it was.
void updateSensorWidthMax(engine::ParameterEngine& engine);
void updateSensorHeightMax(engine::ParameterEngine& engine);
void updateWidthMax(engine::ParameterEngine& engine);
void updateHeightMax(engine::ParameterEngine& engine);
void updateXOffsetMax(engine::ParameterEngine& engine);
void updateYOffsetMax(engine::ParameterEngine& engine);

// The phase that the design read-out sets before the first pixel-format set (2).
void startBayerPhase(engine::ParameterEngine& engine);

}  // namespace korv::geometry

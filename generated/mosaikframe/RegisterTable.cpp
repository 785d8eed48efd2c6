#include "generated/common/AppletRegisterRuns.h"
#include "generated/common/areatrigger/AreaTriggerRegisterRows.h"
#include "generated/common/lut/LutRegisterRows.h"
#include "generated/mosaikframe/Tables.h"

namespace korv::mosaikframe {

namespace {

// The applet's own registers; the shared ones come from their families' register blocks.
constexpr Reg kBayerInitRegisters[] = {Reg::BayerWhiteBayerInit, Reg::BayerBayerBayerInit};
constexpr Reg kWhiteBalanceRegisters[] = {
    Reg::BayerWhiteGreenCoefficient,
    Reg::BayerWhiteRedCoefficient,
    Reg::BayerWhiteBlueCoefficient,
};

}  // namespace

// Design registers in resolution order.
std::span<const RegisterRow> registerRows() {
    static constexpr auto rows = checked<[] {
        return registerList(areaBufferRegisterRows, rgbLutContentRegisterRows, kBayerInitRegisters,
                            areaTriggerResetRegisterRows, appletPropertyRegisterRows, kWhiteBalanceRegisters,
                            areaTriggerRegisterRows);
    }>;
    static_assert(rows.size() == 153);
    return rows;
}

}  // namespace korv::mosaikframe

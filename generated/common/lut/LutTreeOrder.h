#pragma once

#include "generated/common/SdkParameterIds.h"
#include "generated/common/tree/TreeOrder.h"

// The lookup-table category as the applets place it: the fixed properties, the switch where the
// design has one, the type, the tables' values and the files.
namespace korv::engine {

namespace lut_tree {

// clang-format off
inline constexpr TreeItem properties[] = {
    {.category = "Lookup Table"},
    {.category = "Lookup Table / Applet Properties"},
    {.id = sdk::FG_LUT_IMPLEMENTATION_TYPE},
    {.id = sdk::FG_LUT_IN_BITS},
    {.id = sdk::FG_LUT_OUT_BITS},
    {.under = "Lookup Table"},
};
inline constexpr TreeItem lutSwitch[] = {
    {.id = sdk::FG_LUT_ENABLE},
};
inline constexpr TreeItem type[] = {
    {.id = sdk::FG_LUT_TYPE},
};
inline constexpr TreeItem rgbValues[] = {
    {.id = sdk::FG_LUT_VALUE_RED},
    {.id = sdk::FG_LUT_VALUE_GREEN},
    {.id = sdk::FG_LUT_VALUE_BLUE},
};
inline constexpr TreeItem grayValues[] = {
    {.id = sdk::FG_LUT_VALUE},
};
inline constexpr TreeItem files[] = {
    {.id = sdk::FG_LUT_CUSTOM_FILE},
    {.id = sdk::FG_LUT_SAVE_FILE},
};
// clang-format on

}  // namespace lut_tree

// Three colour tables without a switch (mosaikframe), with one (the RGB designs), one gray table.
inline constexpr auto rgbLutTreeOrder =
    joinTreeItems(lut_tree::properties, lut_tree::type, lut_tree::rgbValues, lut_tree::files);
inline constexpr auto switchedRgbLutTreeOrder = joinTreeItems(
    lut_tree::properties, lut_tree::lutSwitch, lut_tree::type, lut_tree::rgbValues, lut_tree::files);
inline constexpr auto grayLutTreeOrder =
    joinTreeItems(lut_tree::properties, lut_tree::type, lut_tree::grayValues, lut_tree::files);

}  // namespace korv::engine

/*
 * Builds four fixed parameter trees for the XML description tests, each by calling ParameterTree's
 * add functions in order. A category is made first and its returned node pointer is then passed as
 * the parent of the nodes and subcategories that follow. A null parent puts a category at the top
 * level. Enumerations get their entries afterwards through the static setEnumEntry, by index. None
 * of the builders clears the tree, so several can fill one tree in turn, as the combined test row
 * does.
 */
#include "XmlTrees.h"

// Covers one node of each add function. It also sets up awkward enumeration entries, an empty node
// name, a markup character in a name, and Latin-1 bytes in a name and a unit.
void buildSmallTree(ParameterTree& tree) {
    ParameterNode* registers = tree.addCategory(0, nullptr, "Direct Register Access");
    // Passes nullptr for the text that other nodes give as a unit string, so writers must cope
    // with a missing unit as well as an empty one.
    tree.addInteger(registers, "Reg (32)", "DRA_Reg", 0, -1, 1, 7, 1, 1, nullptr, 1000001, 0);
    ParameterNode* roi = tree.addCategory(0, nullptr, "ROI");
    tree.addInteger(roi, "Width", "FG_WIDTH", 16, 16384, 8, 3, 2, 1, "pixel", 100, 0);
    // Indices 0 to 4 below stay under the 5 given here. The values come out of order (2, 0, 1),
    // entry 3 has no symbol, and entry 4 repeats value 0 under a second symbol.
    ParameterNode* format = tree.addEnumeration(roi, "Pixel Format", "FG_PIXELFORMAT", 5, 7, 1, 1, "", 0, 0);
    ParameterTree::setEnumEntry(format, 0, "Two", 2, "TWO");
    ParameterTree::setEnumEntry(format, 1, "Zero", 0, "ZERO");
    ParameterTree::setEnumEntry(format, 2, "One", 1, "ONE");
    ParameterTree::setEnumEntry(format, 3, "No symbol", 5, nullptr);
    ParameterTree::setEnumEntry(format, 4, "Zero again", 0, "ZERO_LAST");
    tree.addFloat(roi, "Input Debounce (\xB5s)", "FG_TRIGGERIN_DEBOUNCE", 0.048, 1.512, 0.024, 1, 1, 1,
                  "\xB5s", 300204, 0);
    // The node name is empty, so anything derived from the display name has nothing to work with.
    tree.addString(roi, "", "FG_LUT_CUSTOM_FILE", "*.lut", 2, 1, 1, "", 300000, 0);
    // The name holds a bare ampersand, which XML text must escape.
    tree.addSignedInteger(roi, "A&B", "FG_OFFSET", -5, 5, 0, 0, 1, 1, "", 7, 0);
    tree.addInteger(roi, "Transfer Length", "FG_TRANSFER_LEN", 0, -1, 1, 1, 1, 1, "", 5, 0);
    tree.addInteger(roi, "Hidden", "FG_HIDDEN", 0, 1, 1, 3, 1, 0, "", 9, 0);
    tree.addIntegerArray(roi, "Values", "FG_LUT_VALUE_RED", 16384, 0, 16383, 1, 7, 1, 1, "", 300009, 0);
    tree.addUnsigned64(roi, "Pixel", "FG_DEBUGWRITEPIXEL", 0, 144115188075855871ull, 1, 7, 2, 1, "", 900010,
                       0);
}

// The same category name sits at two depths: Overflow/Statistics and Trigger/Trigger
// Input/Statistics. Anything keyed on the category name alone would collide.
void buildCategoryTree(ParameterTree& tree) {
    ParameterNode* overflow = tree.addCategory(0, nullptr, "Overflow");
    ParameterNode* overflowStatistics = tree.addCategory(0, overflow, "Statistics");
    tree.addInteger(overflowStatistics, "C", "FG_C", 0, 1, 1, 1, 1, 1, "", 3, 0);
    tree.addInteger(overflow, "D", "FG_D", 0, 1, 1, 1, 1, 1, "", 4, 0);
    ParameterNode* view = tree.addCategory(0, overflow, "3D View");
    tree.addFloat(view, "E", "FG_E", 0.0, 1.0, 0.0, 3, 1, 1, "", 5, 0);

    ParameterNode* trigger = tree.addCategory(0, nullptr, "Trigger");
    ParameterNode* input = tree.addCategory(0, trigger, "Trigger Input");
    ParameterNode* inputStatistics = tree.addCategory(0, input, "Statistics");
    tree.addInteger(inputStatistics, "A", "FG_A", 0, 1, 1, 1, 1, 1, "", 1, 0);
    ParameterNode* sequencer = tree.addCategory(0, trigger, "Sequencer");
    tree.addInteger(sequencer, "B", "FG_B", 0, 1, 1, 1, 1, 1, "", 2, 0);
    ParameterNode* mode = tree.addEnumeration(trigger, "Mode", "FG_MODE", 2, 7, 1, 1, "", 6, 0);
    ParameterTree::setEnumEntry(mode, 0, "Off", 0, "FG_OFF");
    ParameterTree::setEnumEntry(mode, 1, "On", 1, "FG_ON");
}

// Fills names, symbols and units with control bytes, quotes, markup, Latin-1 bytes and symbols
// that are not identifiers. It also adds three top-level categories with unusual names and one
// with no children.
void buildHostileTree(ParameterTree& tree) {
    ParameterNode* odd = tree.addCategory(0, nullptr, "Odd \"<names>\" & 'quotes'\x01");
    tree.addInteger(odd, "Tab\there, bell\x07, \xE9t\xE9", "FG_PLAIN", 0, 9, 1, 3, 1, 1, "\xB5s", 1, 0);
    tree.addInteger(odd, "Leading underscore", "_2x", 0, 9, 1, 3, 1, 1, "", 2, 0);
    tree.addInteger(odd, "Only symbols", "...", 0, 9, 1, 3, 1, 1, "", 3, 0);
    tree.addFloat(odd, "Dotted", "DTWA_a.b", 0.0, 1e300, 0.0, 3, 1, 1, "", 2000004, 0);
    // The symbol is split into adjacent literals because a hex escape is greedy: written as one
    // literal, the following "e" would become part of the \xDF escape.
    tree.addString(odd, "Non-ASCII \xC4",
                   "DTWA_Gr\xFC\xDF"
                   "e",
                   nullptr, 3, 1, 1, "", 2000005, 0);
    // The entry values include a negative one (-7). The symbols carry a markup character, a double
    // quote and an empty string.
    ParameterNode* choices = tree.addEnumeration(odd, "Choices", "DTWA_choice", 3, 3, 1, 1, "", 2000006, 0);
    ParameterTree::setEnumEntry(choices, 0, "a", -7, "<less>");
    ParameterTree::setEnumEntry(choices, 1, "b", 3, "quote\"d");
    ParameterTree::setEnumEntry(choices, 2, "c", 4, "");

    ParameterNode* digits = tree.addCategory(0, nullptr, "***");
    tree.addInteger(digits, "In a category without letters", "FG_DIGITS", 0, 9, 1, 3, 1, 1, "", 4, 0);
    ParameterNode* rootNamed = tree.addCategory(0, nullptr, "Root");
    tree.addInteger(rootNamed, "In a category named Root", "FG_ROOTED", 0, 9, 1, 3, 1, 1, "", 5, 0);
    // The category is deliberately left without children. The cast to void only silences the
    // unused-variable warning.
    ParameterNode* empty = tree.addCategory(0, nullptr, "Empty");
    (void)empty;
}

// Adds register nodes whose unit is nullptr, including a 64-bit one whose upper bound is ~0ull,
// the largest unsigned 64-bit value. It also adds nested categories that get SDK names through
// setNodeSdkName after they are created.
void buildDesignParameterTree(ParameterTree& tree) {
    ParameterNode* registers = tree.addCategory(0, nullptr, "Direct Register Access");
    tree.addInteger(registers, "Device1_Process0_Width (32)", "DRA_Device1_Process0_Width", 0, -1, 1, 7, 1, 1,
                    nullptr, 1000012, 0);
    tree.addUnsigned64(registers, "Device1_Process0_Wide (64)", "DRA_Device1_Process0_Wide", 0, ~0ull, 1, 1,
                       1, 1, nullptr, 1000013, 0);
    ParameterNode* design = tree.addCategory(0, nullptr, "Direct TW Access");
    ParameterNode* module = tree.addCategory(0, design, "Camera Module");
    ParameterTree::setNodeSdkName(module, "CameraModule");
    ParameterNode* timing = tree.addCategory(0, module, "Timing");
    ParameterTree::setNodeSdkName(timing, "Timing");
    tree.addInteger(timing, "Exposure", "DTWA_Exposure", 1, 1000000, 1, 7, 1, 1, "\xB5s", 2000001, 0);
    tree.addFloat(timing, "Rate", "DTWA_Rate", 0.1, 10000000.0, 0.0, 7, 2, 1, "Hz", 2000002, 0);
    tree.addInteger64(timing, "Counter", "DTWA_Counter", -9, 9, 1, 1, 1, 1, "", 2000003, 0);
    ParameterNode* polarity =
        tree.addEnumeration(module, "Polarity", "DTWA_Polarity", 2, 7, 1, 1, "", 2000004, 0);
    ParameterTree::setEnumEntry(polarity, 0, "High active", 0, "HIGH_ACTIVE");
    ParameterTree::setEnumEntry(polarity, 1, "Low active", 1, "LOW_ACTIVE");
    tree.addString(module, "Name", "DTWA_Name", nullptr, 1, 1, 1, "", 2000005, 0);
}

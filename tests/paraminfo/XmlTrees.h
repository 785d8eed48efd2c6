#pragma once

// Parameter trees the XML tests describe.

#include "paraminfo/ParameterTree.h"

// One root "ROI" with one node of every written form, plus nodes the description leaves out.
void buildSmallTree(ParameterTree& tree);
// Nested categories, two of them named "Statistics", and a category name that needs sanitising.
void buildCategoryTree(ParameterTree& tree);
// Texts that XML cannot take as they are: quotes, markup, control bytes, Latin-1, odd names.
void buildHostileTree(ParameterTree& tree);
// The tails an applet adds: register nodes and design parameters under mirrored categories.
void buildDesignParameterTree(ParameterTree& tree);

// DrawRotatedAxes: the axes of the equation as entered, laid over the canonical plot in magenta
// when the basis was rotated (|Phi| > 0.001): two lines 100 pixels wide through the shift point,
// of slope -tan(Phi) ("x") and cot(Phi) ("y"), each with a two-stroke arrowhead and its label.
#pragma once

// DrawRotatedAxes itself is declared with the other plot steps.
#include "plot/plot_steps.h"

// DrawParabola: the parabola P1 X^2 + P2 Y = 0 at 20 pixels per unit, as a polyline over
// X = -15 .. 14.9, then the red axes with a tick at every unit. No labels.
#pragma once

// DrawParabola itself is declared with the other plot steps.
#include "plot/plot_steps.h"

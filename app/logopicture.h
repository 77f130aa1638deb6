// The program's logo picture (bitmap 920 of the dictionary program, and the installer's copy of it),
// drawn in code: 350 x 211 pixels. The logo windows show its left 200 columns and the dialogs as much of
// them as their picture controls hold (about 170): the program's name over an open book and the motto,
// on a blue field, lie within the left 156 columns; the part right of column 200 holds the six languages.
#pragma once

#include "platform/owl/module.h"

namespace quilvera {

TBitmapData LogoPicture();

} // namespace quilvera

// The program's logo picture (bitmap 920 of the dictionary program, and the installer's copy of it),
// drawn in code: 350 x 211 pixels. Its left 200 columns, which the logo windows and the dialogs show,
// hold the program's name over an open book on a blue field; the rest holds the six languages.
#pragma once

#include "platform/owl/module.h"

TBitmapData LogoPicture();

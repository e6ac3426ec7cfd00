#pragma once
// The record Dusmere's objects read (GameAccess.h): the playing screen's, as its Init read it.
// Defined with the playing screen. Never fails. Main thread only. Declared apart from the record,
// which the data tools read for every game at once.

#include "DusmereConstants.h"

namespace Velmora
{
const DusmereConstants& Constants();
} // namespace Velmora

#pragma once
// The record Corvath's objects read (GameAccess.h): the playing screen's, as its Init read it.
// Defined with the playing screen. Never fails. Main thread only. Declared apart from the record,
// which the data tools read for every game at once.

#include "CorvathConstants.h"

namespace Velmora
{
const CorvathConstants& Constants();
} // namespace Velmora

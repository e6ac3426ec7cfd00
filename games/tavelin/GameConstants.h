#pragma once
// The record Tavelin's objects read (GameAccess.h): the playing screen's, as its Init read it.
// Defined with the playing screen. Never fails. Main thread only. Declared apart from the record,
// which the data tools read for every game at once.

#include "TavelinConstants.h"

namespace Velmora
{
const TavelinConstants& Constants();
} // namespace Velmora

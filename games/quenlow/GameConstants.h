#pragma once
// The record Quenlow's objects read (GameAccess.h): the playing screen's, as its Init read it.
// Defined with the playing screen. Never fails. Main thread only. Declared apart from the record,
// which the data tools read for every game at once.

#include "QuenlowConstants.h"

namespace Velmora
{
const QuenlowConstants& Constants();
} // namespace Velmora

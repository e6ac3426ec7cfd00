#pragma once
// The record Pellivar's objects read (GameAccess.h): the playing screen's, as its Init read it.
// Defined with the playing screen. Never fails. Main thread only. Declared apart from the record,
// which the data tools read for every game at once.

#include "PellivarConstants.h"

namespace Velmora
{
const PellivarConstants& Constants();
} // namespace Velmora

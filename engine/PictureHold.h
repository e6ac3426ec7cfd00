#pragma once
// Keeps the shared images and textures loaded at Begin alive until End, so that a picture
// released and loaded again in between (a level torn down and the next one set up) is neither
// destroyed nor read again. Begin takes one more reference of every image and texture then
// registered; End gives each back through its manager's Unload, so that what nobody took again
// is destroyed then, exactly as its own last release would have destroyed it. Nothing else
// changes: loads that fail still fail, and pictures first loaded while holding are not held.
//
// Begin while holding, and End while not holding, do nothing. End must come before the image
// and texture managers' Deinit (which destroy everything still registered); the destructor calls
// End. Main thread only.

#include "Table.h"

namespace Velmora
{
class PictureHold
{
public:
    PictureHold() {}
    ~PictureHold() { End(); }
    PictureHold(const PictureHold&) = delete;
    PictureHold& operator=(const PictureHold&) = delete;

    // Takes a reference of every registered image and texture.
    void Begin();
    // Gives them back; each picture nobody else holds is destroyed.
    void End();
    bool HoldingCheck() const { return holding; }

private:
    Table<void*> images;
    Table<void*> textures;
    bool holding = false;
};
} // namespace Velmora

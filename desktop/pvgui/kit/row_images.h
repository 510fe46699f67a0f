// The small pictures of a record list's rows: the sync picture, and a blank picture of
// its size for the rows without it, each with a margin on its right, so that every row's
// text starts at the same place and never touches the picture.
#pragma once

#include <windows.h>
#include <commctrl.h>

constexpr int SYNC_IMAGE = 0;     // the record is synchronised with the handheld
constexpr int NO_SYNC_IMAGE = 1;  // blank: the row keeps the picture's room

inline int SyncImage(bool synced) { return synced ? SYNC_IMAGE : NO_SYNC_IMAGE; }

// A new list of the art's first picture and a blank one, each `margin` pixels wider than
// the art's; the art list is destroyed. Null (and the art destroyed) on failure.
HIMAGELIST SyncRowImages(HIMAGELIST art, int margin);

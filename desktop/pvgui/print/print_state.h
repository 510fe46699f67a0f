// The open print job's state as the record printers, the page arithmetic and the report
// read it.
#pragma once

#include <windows.h>

// Page metrics of the device, in its pixels.
struct PageMetrics {
  int horzRes;
  int vertRes;
  int dpiX;
  int dpiY;
};

// The open job as the record printers and the report read it.
struct PrintJobState {
  HDC dc;  // null when no job is open
  PageMetrics page;
  HFONT textFont, italicFont, boldFont, titleFont, smallFont;
  int textLineHeight, titleLineHeight, smallLineHeight;
  int printY;     // the current vertical position
  int pageTop;    // where printY stood when the page began, below its title line
  int printPage;  // the page being printed; 0 before the first
  int printKind;  // PrintKindValue
  char documentName[128];
};

// Reading what the PDF printer made of a job: CUPS's PDF files read back with poppler
// (pdfinfo, pdftotext -bbox, pdftoppm), run as Unix programs from the Wine side.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

struct PdfWord {
  int page;  // from 1
  double xMin, yMin, xMax, yMax;  // points from the top-left corner of the sheet
  std::string text;
};

struct PdfPage {
  double width = 0, height = 0;  // points
};

struct PrintedPdf {
  bool ok = false;
  std::string error;
  std::string title;  // the document's title: the job's name
  std::vector<PdfPage> pages;
  std::vector<PdfWord> words;

  // Words of a page; every word whose text equals `text`.
  std::vector<PdfWord> Find(int page, const std::string& text) const;
  // The words of a page as one line each, top to bottom (words whose tops agree).
  std::string PageText(int page) const;
};

// The suite's own jobs only (the ones tests/win32/wine_suite.sh notes), among everyone's
// PDFs in the printer's shared output folder.
// Deletes the suite's PDFs and forgets its jobs; call before a job.
void ClearPrintedPdfs();
// Waits until CUPS is done with the suite's jobs, then counts their PDFs.
int CountPrintedPdfs();
// Waits until CUPS has written the suite's newest job's PDF, then reads it; pictures are rendered at
// renderDpi (0: none) as page-N.ppm files that PagePixels reads.
PrintedPdf ReadPrintedPdf(int renderDpi);

// A rendered page (after ReadPrintedPdf with renderDpi), RGB.
struct PageImage {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
  bool ok() const { return width > 0; }
  COLORREF Pixel(int x, int y) const;
  // Pixels of the rectangle with exactly this colour.
  int Count(const RECT& rect, COLORREF color) const;
};
PageImage PagePixels(int page);

// Where the device's pixel lands on the sheet, in points; offsets from the device.
struct DeviceToSheet {
  double offsetX = 0, offsetY = 0;  // PHYSICALOFFSETX/Y in device pixels
  double dpiX = 300, dpiY = 300;
  double X(double px) const { return (offsetX + px) * 72.0 / dpiX; }
  double Y(double py) const { return (offsetY + py) * 72.0 / dpiY; }
  double DeviceX(double pt) const { return pt * dpiX / 72.0 - offsetX; }
  double DeviceY(double pt) const { return pt * dpiY / 72.0 - offsetY; }
};
DeviceToSheet SheetOf(HDC printer);

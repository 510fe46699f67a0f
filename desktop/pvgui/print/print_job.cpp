// The print job: the request block kept for the whole run, the dialog, the device
// context with its fonts, and the pages with their titles and footers.
#include "print_job.h"

#include <commdlg.h>

#include <array>
#include <cstring>

#include "shell/app_state.h"
#include "bounded_text.h"
#include "locale_text.h"
#include "print_layout.h"
#include "kit/res_text.h"
#include "resources/resource.h"

// This size holds only for a 32-bit build, where the structure is packed to bytes; with 64-bit
// pointers it is larger and compilation stops here.
static_assert(sizeof(PRINTDLGA) == 66, "the classic print dialog structure");

namespace {

PRINTDLGA g_request;  // lives for the whole run: the printer chosen stays chosen
// A non-null dc means a job is open; the page functions return early without one, and a second job
// is refused.
PrintJobState g_job;
bool g_ownsDevice;    // a job of the dialog (not a layout job): document and device are ours
// Set only once StartDoc has succeeded. A layout job leaves it false and so runs the same page
// code without starting or ending device pages.
bool g_documentOpen;

struct FontStyle {
  int points;
  int weight;
  bool italic;
};
// Paired by position with FontSlots: a style added or moved here needs the same change there.
constexpr std::array<FontStyle, 5> FONT_STYLES = {{
    {10, FW_NORMAL, false},  // text
    {10, FW_NORMAL, true},   // italic
    {10, FW_BOLD, false},    // bold
    {14, FW_BOLD, false},    // title
    {8, FW_BOLD, false},     // small
}};

HFONT MakeFont(const FontStyle& style, int dpiY) {
  LOGFONTA description{};
  // A negative height asks for the character height without internal leading. At 600 dpi, 10
  // points give 10 * 600 / 72, rounded to 83, so -83; the 14 point title gives -117.
  description.lfHeight = -MulDiv(style.points, dpiY, 72);
  description.lfWeight = style.weight;
  description.lfItalic = style.italic ? TRUE : FALSE;
  description.lfCharSet = ANSI_CHARSET;
  description.lfOutPrecision = OUT_DEFAULT_PRECIS;
  description.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  description.lfQuality = DEFAULT_QUALITY;
  description.lfPitchAndFamily = DEFAULT_PITCH | FF_ROMAN;
  CopyText(description.lfFaceName, sizeof description.lfFaceName, "Times New Roman");
  return CreateFontIndirectA(&description);
}

// The job's fonts in the order of FONT_STYLES.
std::array<HFONT*, 5> FontSlots() {
  return {&g_job.textFont, &g_job.italicFont, &g_job.boldFont, &g_job.titleFont, &g_job.smallFont};
}

int LineHeight(HDC dc, HFONT font) {
  if (!font) return 0;
  const HGDIOBJ old = SelectObject(dc, font);
  TEXTMETRICA metrics{};
  const int height = GetTextMetricsA(dc, &metrics) ? metrics.tmHeight + metrics.tmExternalLeading : 0;
  // The font must not stay selected, since DeleteFonts could not delete it while it was in use by
  // the device context.
  SelectObject(dc, old);
  return height;
}

void DeleteFonts() {
  for (HFONT* font : FontSlots()) {
    if (*font) DeleteObject(*font);
    *font = nullptr;
  }
}

// Fonts, line heights and the page state of a job opening on g_job.dc.
void PrepareJob(const char* name, const PageMetrics& page) {
  CopyText(g_job.documentName, sizeof g_job.documentName, name ? name : "");
  g_job.page = page;
  const auto fonts = FontSlots();
  // g_job.dc must already be set: the line heights below are measured on it with the fonts made
  // here.
  for (size_t i = 0; i < FONT_STYLES.size(); ++i) *fonts[i] = MakeFont(FONT_STYLES[i], page.dpiY);
  g_job.textLineHeight = LineHeight(g_job.dc, g_job.textFont);
  g_job.titleLineHeight = LineHeight(g_job.dc, g_job.titleFont);
  g_job.smallLineHeight = LineHeight(g_job.dc, g_job.smallFont);
  g_job.printY = 0;
  g_job.pageTop = 0;
  // Zero means no page has begun, which EndPrintJob uses to tell an empty job from a printed one.
  g_job.printPage = 0;
}

// Leaves the state ready for another job. The device context is deleted only if it came from the
// print dialog; a layout job's belongs to its caller.
void ForgetJob() {
  DeleteFonts();
  if (g_ownsDevice && g_job.dc) DeleteDC(g_job.dc);
  g_job.dc = nullptr;
  g_ownsDevice = false;
  g_documentOpen = false;
}

void EndDevicePage() {
  if (g_documentOpen) EndPage(g_job.dc);
}

const char* PageTitle() {
  switch (g_job.printKind) {
    case PRINT_PLAYERS: return GetResString(IDS_PRINT_TITLE_PLAYERS);
    case PRINT_COURSES: return GetResString(IDS_PRINT_TITLE_COURSES);
    case PRINT_ROUNDS: return GetResString(IDS_PRINT_TITLE_SCORECARD);
    default: return g_job.documentName;
  }
}

SIZE TextSize(HDC dc, const char* text, int length) {
  SIZE size{};
  GetTextExtentPoint32A(dc, text, length, &size);
  return size;
}

bool IsRoundsDocument(const char* name) {
  char rounds[64] = "";
  LoadResText(IDS_PRINT_ROUNDS_DOCUMENT, rounds, sizeof rounds);
  // An empty or unloadable resource text matches no name, so an unnamed job is not taken for a
  // rounds job.
  return name && rounds[0] && std::strcmp(name, rounds) == 0;
}

}  // namespace

const PrintJobState& PrintJob() { return g_job; }
void SetPrintKind(int kind) { g_job.printKind = kind; }
void SetPrintY(int y) { g_job.printY = y; }

void InitPrinterDefaults() {
  std::memset(&g_request, 0, sizeof g_request);
  g_request.lStructSize = sizeof g_request;
  g_request.hwndOwner = nullptr;
  g_request.hDevMode = nullptr;
  g_request.hDevNames = nullptr;
  g_request.hInstance = AppInstance();
  // Fetches the default printer's settings without showing a dialog; this flag requires both
  // device handles to be null beforehand.
  g_request.Flags = PD_RETURNDEFAULT;
  PrintDlgA(&g_request);
}

// Returns 1 with a document open but no page begun; the caller starts the pages and must finish
// with EndPrintJob. A cancelled dialog, a failed one or a job already open gives 0.
int BeginPrintJob(HWND owner, const char* name, int selectedCount, int* selectionOnly) {
  if (selectionOnly) *selectionOnly = 0;
  if (g_job.dc) return 0;  // one job at a time
  // Callers may hand in a shared string buffer that the dialog's messages overwrite.
  char documentName[sizeof g_job.documentName] = "";
  CopyText(documentName, sizeof documentName, name ? name : "");
  name = documentName;
  g_job.printKind = PRINT_OTHER;
  // Covers a first print without InitPrinterDefaults, when the block is still all zeros.
  if (g_request.lStructSize != sizeof g_request) {
    g_request.lStructSize = sizeof g_request;
    g_request.hInstance = AppInstance();
  }
  // Copies go to the driver through the device settings; page ranges are not offered,
  // since the job prints everything it is given.
  g_request.Flags = PD_RETURNDC | PD_USEDEVMODECOPIESANDCOLLATE | PD_NOPAGENUMS |
                    (selectedCount != 0 ? PD_SELECTION : PD_NOSELECTION);
  // The block outlives the job, so the hook and template of an earlier rounds print must be
  // cleared before another kind of document uses it.
  g_request.lpfnPrintHook = nullptr;
  g_request.lpPrintTemplateName = nullptr;
  if (IsRoundsDocument(name)) {
    g_request.Flags |= PD_ENABLEPRINTTEMPLATE | PD_ENABLEPRINTHOOK;
    g_request.hInstance = AppInstance();
    g_request.lpPrintTemplateName = MAKEINTRESOURCEA(IDD_PRINT_ROUNDS);
    g_request.lpfnPrintHook = PrintOptionsHook;
  }
  g_request.hwndOwner = owner;
  g_request.hDC = nullptr;
  if (!PrintDlgA(&g_request) || !g_request.hDC) return 0;
  // The dialog rewrites Flags on return: PD_SELECTION now tells whether the user chose the
  // selection, not whether it was offered.
  if (selectionOnly) *selectionOnly = (g_request.Flags & PD_SELECTION) != 0;

  g_job.dc = g_request.hDC;
  // Ownership passes to the job, and ForgetJob deletes the context.
  g_request.hDC = nullptr;
  g_ownsDevice = true;
  const PageMetrics page{GetDeviceCaps(g_job.dc, HORZRES), GetDeviceCaps(g_job.dc, VERTRES),
                         GetDeviceCaps(g_job.dc, LOGPIXELSX), GetDeviceCaps(g_job.dc, LOGPIXELSY)};
  PrepareJob(name, page);

  DOCINFOA document{};
  document.cbSize = sizeof document;
  document.lpszDocName = g_job.documentName;
  if (StartDocA(g_job.dc, &document) <= 0) {
    // Frees the fonts and the context too; a dc left set would block later jobs.
    ForgetJob();
    return 0;
  }
  g_documentOpen = true;
  return 1;
}

// Runs the page code on a context supplied by the caller, with the page size and resolution passed
// in instead of read from the device. Resolutions of zero or less are refused, because font sizes
// and margins are computed from them.
int BeginLayoutJob(HDC dc, const char* name, const PageMetrics& page) {
  if (g_job.dc || !dc || page.dpiX <= 0 || page.dpiY <= 0) return 0;
  g_job.printKind = PRINT_OTHER;
  g_job.dc = dc;
  g_ownsDevice = false;
  g_documentOpen = false;
  PrepareJob(name, page);
  return 1;
}

void EndPrintJob() {
  if (!g_job.dc) return;
  if (g_job.printPage == 0) {
    // Nothing was printed: no footer on a page that never began, and no empty sheet.
    if (g_documentOpen) AbortDoc(g_job.dc);
  } else {
    // The last page gets its footer here, since PrintPageBreak writes one only when another page
    // follows.
    PrintPageFooter();
    EndDevicePage();
    if (g_documentOpen) EndDoc(g_job.dc);
  }
  ForgetJob();
}

void StartPrintPage() {
  if (!g_job.dc) return;
  HDC dc = g_job.dc;
  g_job.printPage += 1;
  if (g_documentOpen) StartPage(dc);
  const PageMetrics& page = g_job.page;
  const UINT oldAlign = SetTextAlign(dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
  const HGDIOBJ oldFont = SelectObject(dc, g_job.titleFont);
  const char* title = PageTitle();
  // Half the dpi is half an inch: at 600 dpi the title starts 300 units from the left and the top.
  TextOutA(dc, page.dpiX / 2, page.dpiY / 2, title, static_cast<int>(std::strlen(title)));

  SelectObject(dc, g_job.italicFont);
  char address[128] = "";
  const int length = LoadResText(IDS_PRINT_WEB_ADDRESS, address, sizeof address);
  const SIZE size = TextSize(dc, address, length);
  // Measured in the italic font just selected, so the text ends at the right margin.
  TextOutA(dc, RightMargin(page) - size.cx, page.dpiY / 2, address, length);
  SelectObject(dc, oldFont);
  if (oldAlign != GDI_ERROR) SetTextAlign(dc, oldAlign);

  // Lines are placed by advancing from printY, so it starts at the title's own top. Player and
  // course lists begin one address line lower: with an address 90 units high at 600 dpi, 300
  // becomes 390.
  g_job.printY = page.dpiY / 2;
  if (g_job.printKind == PRINT_PLAYERS || g_job.printKind == PRINT_COURSES)
    g_job.printY += size.cy;
  // printY equal to pageTop marks a page with no lines yet; PrintListBlock passes both on, and the
  // gap above a block depends on the comparison.
  g_job.pageTop = g_job.printY;
}

void PrintPageFooter() {
  if (!g_job.dc) return;
  HDC dc = g_job.dc;
  const PageMetrics& page = g_job.page;
  const UINT oldAlign = SetTextAlign(dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
  const HGDIOBJ oldFont = SelectObject(dc, g_job.textFont);
  // The footer starts where the lines must end, so nothing above may reach past BottomLimit.
  const int y = BottomLimit(page);
  char number[64] = "";
  const int numberLength = FormatResText(number, sizeof number, IDS_PRINT_PAGE, g_job.printPage);
  TextOutA(dc, page.dpiX / 2, y, number, numberLength);
  char today[128] = "";
  const int todayLength = LocaleShortDate(today, sizeof today, LocalNow());
  const SIZE size = TextSize(dc, today, todayLength);
  TextOutA(dc, RightMargin(page) - size.cx, y, today, todayLength);
  SelectObject(dc, oldFont);
  if (oldAlign != GDI_ERROR) SetTextAlign(dc, oldAlign);
}

// The footer comes first, while printPage still holds the finishing page's number; StartPrintPage
// then raises it.
void PrintPageBreak() {
  if (!g_job.dc) return;
  PrintPageFooter();
  EndDevicePage();
  StartPrintPage();
}

// Moves down by n and breaks the page when the limit is reached, returning 1 so the caller knows.
// With a limit of 6100, 6000 plus 120 breaks and printY restarts at the new page's top; the 120 is
// not carried over.
int PrintAdvance(int n) {
  if (!g_job.dc) return 0;
  g_job.printY += n;
  if (g_job.printY < BottomLimit(g_job.page)) return 0;
  PrintPageBreak();
  return 1;
}

// Begins a page itself, so the caller must not start one first. The box's top lies half an inch
// below printY: at 600 dpi, 300 becomes 600. The fonts and the context still belong to the job and
// are gone after EndPrintJob, so the caller must not delete or keep them.
HDC BeginStatsReport(RECT* box, int* dpiX, int* dpiY, const ReportFontRequest& fonts) {
  if (!g_job.dc) return nullptr;
  StartPrintPage();
  const PageMetrics& page = g_job.page;
  if (box) *box = RECT{page.dpiX / 2, g_job.printY + page.dpiY / 2, RightMargin(page), BottomLimit(page)};
  if (dpiX) *dpiX = page.dpiX;
  if (dpiY) *dpiY = page.dpiY;
  if (fonts.text) *fonts.text = g_job.textFont;
  if (fonts.bold) *fonts.bold = g_job.boldFont;
  if (fonts.italic) *fonts.italic = g_job.italicFont;
  if (fonts.title) *fonts.title = g_job.titleFont;
  if (fonts.small) *fonts.small = g_job.smallFont;
  return g_job.dc;
}

/*
 * Runs CUPS and poppler commands for a Windows test program: each query builds a shell script, has
 * /bin/sh run it as a Unix process, and picks up the files the script leaves in one scratch
 * folder. ReadPrintedPdf parses those files into pages, title and words, and leaves the page
 * pictures there for PagePixels. The file names are fixed, so a call overwrites the results of the
 * one before it and calls must not overlap.
 */
#include "printed_pdf.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

namespace {

// The Unix side of the exchange: the suite's own scratch folder (Z: is the Unix root),
// where tests/win32/wine_suite.sh has its print jobs' ids noted in print-jobs.
std::string UnixFolder() {
  // The environment is read on the first call only; a PV_SUITE_TMP without text counts as unset.
  static std::string folder = [] {
    const char* suite = std::getenv("PV_SUITE_TMP");
    return std::string(suite && *suite ? suite : "/tmp/pvprint-unnoted");
  }();
  return folder;
}

// Shell lines: PDFS becomes the suite's noted jobs' PDFs (cups-pdf appends "-job_ID"),
// BUSY says whether one of them is still in CUPS's queue.
std::string OwnJobs() {
  const std::string list = UnixFolder() + "/print-jobs";
  // Without a list, pdfs prints nothing and busy answers no. An lpstat line starts with the
  // queue's name, a hyphen and the job's number, so the blank after $job in the pattern keeps job
  // 12 from matching job 123.
  return "pdfs() { [ -f " + list + " ] || return 0; while read -r job; do "
         "ls \"$HOME\"/PDF/*-job_$job.pdf 2>/dev/null; done <" + list + "; }; "
         "busy() { [ -f " + list + " ] || return 1; queue=$(lpstat -o 2>/dev/null); "
         "while read -r job; do echo \"$queue\" | grep -q \"^[^ ]*-$job \" && return 0; "
         "done <" + list + "; return 1; }; ";
}

// Needs an absolute Unix path: /tmp/a becomes Z:\tmp\a.
std::string WindowsPath(const std::string& unixPath) {
  std::string path = "Z:" + unixPath;
  for (char& c : path)
    if (c == '/') c = '\\';
  return path;
}

// A missing file reads as an empty text, not as an error; PagePixels relies on that when it tries
// names.
std::string ReadText(const std::string& unixPath) {
  std::ifstream in(WindowsPath(unixPath), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs a shell script as a Unix process and waits for its end mark; Wine starts Unix
// programs but reports no exit code, so the script writes its status to a file.
bool RunUnixScript(const std::string& body, int timeoutMs) {
  CreateDirectoryA(WindowsPath(UnixFolder()).c_str(), nullptr);
  const std::string script = UnixFolder() + "/step.sh";
  const std::string done = UnixFolder() + "/step.done";
  // An end mark left by the step before would be taken for this one's.
  DeleteFileA(WindowsPath(done).c_str());
  {
    // The block closes the stream, so the script is complete on disk before the shell opens it.
    std::ofstream out(WindowsPath(script), std::ios::binary | std::ios::trunc);
    // The body runs in a subshell, so its exit 3 does not skip the line that writes the status.
    // The status goes to a .tmp file and is then renamed, so the loop below never finds an end
    // mark without its number.
    out << "#!/bin/sh\n( " << body << " ) >" << UnixFolder() << "/step.log 2>&1\n"
        << "echo $? >" << done << ".tmp && mv " << done << ".tmp " << done << "\n";
  }
  std::string command = "/bin/sh " + script;
  // CreateProcessA takes a writable command line that ends in a zero.
  std::vector<char> line(command.begin(), command.end());
  line.push_back(0);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process))
    return false;
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  for (int waited = 0; waited < timeoutMs; waited += 50) {
    if (GetFileAttributesA(WindowsPath(done).c_str()) != INVALID_FILE_ATTRIBUTES)
      return std::atoi(ReadText(done).c_str()) == 0;
    Sleep(50);
  }
  return false;
}

// atof stops at the closing quote, so xMin="72.5" gives 72.5; a missing attribute gives 0.
double Attribute(const std::string& tag, const char* name) {
  const std::string key = std::string(name) + "=\"";
  const size_t at = tag.find(key);
  return at == std::string::npos ? 0 : std::atof(tag.c_str() + at + key.size());
}

std::string Unescape(std::string text) {
  const std::pair<const char*, const char*> entities[] = {
      {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"},
      {"\xC2\xAD", "-"}};  // the fonts' hyphen reads back as a soft hyphen
  for (const auto& [from, to] : entities) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + 1))
      text.replace(at, std::strlen(from), to);
  }
  return text;
}

}  // namespace

// Waits up to 300 times 0.1 s for the queue, so that no PDF appears after the deletion. The list
// is emptied last because pdfs reads the job numbers from it.
void ClearPrintedPdfs() {
  // Only the suite's own PDFs: ~/PDF is shared with every other suite and person.
  RunUnixScript(OwnJobs() + "for i in $(seq 300); do busy || break; sleep 0.1; done; "
                "pdfs | while read -r pdf; do rm -f \"$pdf\"; done; : >" + UnixFolder() +
                "/print-jobs", 40000);
}

// Returns -1 when the script fails or times out, which keeps that apart from 0 PDFs. The two
// passes sleep at most 31 s each, 62 s together, within the 90 s limit.
int CountPrintedPdfs() {
  const std::string count = UnixFolder() + "/count.txt";
  // A job reaches CUPS when its document ends; a second look after a pause.
  const std::string body = OwnJobs() +
      "for pass in 1 2; do for i in $(seq 300); do busy || break; "
      "sleep 0.1; done; sleep 1; done; pdfs | wc -l >" + count;
  if (!RunUnixScript(body, 90000)) return -1;
  return std::atoi(ReadText(count).c_str());
}

// The copy and the poppler tools are chained with &&, so the first failure fails the script and
// its message in step.log ends up in the error. Old page pictures are removed first; otherwise
// PagePixels could return a page of an earlier job.
PrintedPdf ReadPrintedPdf(int renderDpi) {
  PrintedPdf result;
  const std::string folder = UnixFolder();
  std::ostringstream body;
  // The suite's newest job: out of the queue once the PDF backend is done, and the
  // file then no longer grows.
  body << OwnJobs() << "last() { tail -1 " << folder << "/print-jobs 2>/dev/null; }; "
       << "for i in $(seq 600); do id=$(last); [ -n \"$id\" ] && ! busy && "
          "ls \"$HOME\"/PDF/*-job_$id.pdf >/dev/null 2>&1 && break; sleep 0.1; done; "
       << "id=$(last); [ -n \"$id\" ] || { echo 'no print job noted (run the suite through "
          "tests/win32/wine_suite.sh)'; exit 3; }; "
       << "pdf=$(ls \"$HOME\"/PDF/*-job_$id.pdf | head -1); [ -n \"$pdf\" ] || exit 3; "
       << "rm -f " << folder << "/page-*.ppm; "
       << "cp \"$pdf\" " << folder << "/job.pdf && "
       << "pdfinfo -f 1 -l 999 " << folder << "/job.pdf >" << folder << "/info.txt && "
       << "pdftotext -bbox " << folder << "/job.pdf " << folder << "/words.html";
  // A sheet 612 points wide is 612 / 72 * 150 = 1275 pixels wide at 150 dpi.
  if (renderDpi > 0)
    body << " && pdftoppm -r " << renderDpi << " " << folder << "/job.pdf " << folder << "/page";
  if (!RunUnixScript(body.str(), 120000)) {
    result.error = "no PDF from the printer: " + ReadText(folder + "/step.log");
    return result;
  }
  // pdfinfo: "Page    1 size: 612 x 792 pts (letter)".
  std::istringstream info(ReadText(folder + "/info.txt"));
  for (std::string line; std::getline(info, line);) {
    int page = 0;
    double w = 0, h = 0;
    // Only the per-page size lines yield all three values, so other lines add no page.
    if (std::sscanf(line.c_str(), "Page %d size: %lf x %lf", &page, &w, &h) == 3)
      result.pages.push_back({w, h});
    if (line.rfind("Title:", 0) == 0) {
      // Position 6 is just past "Title:"; the blanks that align the value are skipped.
      const size_t start = line.find_first_not_of(' ', 6);
      if (start != std::string::npos) result.title = line.substr(start);
    }
  }
  const std::string html = ReadText(folder + "/words.html");
  int page = 0;
  for (size_t at = 0; (at = html.find('<', at)) != std::string::npos;) {
    const size_t end = html.find('>', at);
    if (end == std::string::npos) break;
    const std::string tag = html.substr(at, end - at + 1);
    // Closing tags start with "</", so </page> does not count as another page; a word belongs to
    // the last page opened.
    if (tag.rfind("<page", 0) == 0) {
      ++page;
    } else if (tag.rfind("<word", 0) == 0) {
      const size_t close = html.find("</word>", end);
      PdfWord word{page, Attribute(tag, "xMin"), Attribute(tag, "yMin"), Attribute(tag, "xMax"),
                   Attribute(tag, "yMax"), Unescape(html.substr(end + 1, close - end - 1))};
      result.words.push_back(word);
    }
    at = end + 1;
  }
  result.ok = !result.pages.empty();
  if (!result.ok) result.error = "the PDF has no pages";
  return result;
}

std::vector<PdfWord> PrintedPdf::Find(int page, const std::string& text) const {
  std::vector<PdfWord> found;
  for (const PdfWord& word : words)
    if (word.page == page && word.text == text) found.push_back(word);
  return found;
}

std::string PrintedPdf::PageText(int page) const {
  std::map<long, std::string> lines;
  for (const PdfWord& word : words) {
    if (word.page != page) continue;
    std::string& line = lines[static_cast<long>(word.yMin + 0.5)];
    if (!line.empty()) line += ' ';
    line += word.text;
  }
  std::string text;
  for (const auto& [y, line] : lines) text += line + "\n";
  return text;
}

// Outside the picture the answer is CLR_INVALID. Three bytes make a pixel: in a picture 850 wide,
// (10, 2) starts at (2 * 850 + 10) * 3 = 5130.
COLORREF PageImage::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return CLR_INVALID;
  const size_t at = (static_cast<size_t>(y) * width + x) * 3;
  return RGB(rgb[at], rgb[at + 1], rgb[at + 2]);
}

// Right and bottom are excluded, so {0, 0, 10, 5} covers 50 pixels; parts beyond the picture match
// no real colour.
int PageImage::Count(const RECT& rect, COLORREF color) const {
  int n = 0;
  for (int y = rect.top; y < rect.bottom; ++y)
    for (int x = rect.left; x < rect.right; ++x)
      if (Pixel(x, y) == color) ++n;
  return n;
}

PageImage PagePixels(int page) {
  PageImage image;
  // pdftoppm numbers the files with as many digits as the last page needs.
  for (const char* format : {"%s/page-%d.ppm", "%s/page-%02d.ppm", "%s/page-%03d.ppm"}) {
    char name[128];
    std::snprintf(name, sizeof name, format, UnixFolder().c_str(), page);
    const std::string bytes = ReadText(name);
    // No such file: try the next number of digits, as page 3 of 12 is page-03.ppm.
    if (bytes.size() < 16) continue;
    std::istringstream in(bytes);
    std::string magic;
    int maxValue = 0;
    in >> magic >> image.width >> image.height >> maxValue;
    // Exactly one byte separates the header from the pixels; skipping white space here could
    // swallow pixel values.
    in.get();
    // Failures return a fresh PageImage, since image already has its width and its ok() would say
    // true.
    if (magic != "P6" || maxValue != 255) return PageImage{};
    const size_t size = static_cast<size_t>(image.width) * image.height * 3;
    const size_t start = static_cast<size_t>(in.tellg());
    if (bytes.size() < start + size) return PageImage{};
    image.rgb.assign(bytes.begin() + start, bytes.begin() + start + size);
    return image;
  }
  return image;
}

// With an offset of 75 pixels at 300 dpi, X(0) of the result is 75 * 72 / 300 = 18 points.
DeviceToSheet SheetOf(HDC printer) {
  DeviceToSheet sheet;
  sheet.offsetX = GetDeviceCaps(printer, PHYSICALOFFSETX);
  sheet.offsetY = GetDeviceCaps(printer, PHYSICALOFFSETY);
  sheet.dpiX = GetDeviceCaps(printer, LOGPIXELSX);
  sheet.dpiY = GetDeviceCaps(printer, LOGPIXELSY);
  return sheet;
}

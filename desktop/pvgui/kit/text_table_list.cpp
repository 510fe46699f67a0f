/*
 * Sets up a list's columns once and then hands out cell texts on request. ShowTextTable measures
 * and inserts the columns but gives the list only a row count, so the caller must keep the same
 * rows alive and answer each later request through GiveTextCell.
 */
#include "kit/text_table_list.h"

#include <algorithm>

namespace {

// The texts a column's width is measured on: its header and its cells or, when it has
// many, its longest cells by length (measuring every cell of thousands takes too long).
std::vector<const std::string*> MeasuredTexts(const std::string& header, const TextRows& rows, size_t column) {
  constexpr size_t MEASURED = 8;
  std::vector<const std::string*> texts = {&header};
  for (const auto& row : rows) {
    if (column >= row.size()) continue;
    const std::string* cell = &row[column];
    // Tables of up to 64 rows are measured in full. Beyond that, the first eight cells are taken
    // and a longer one then replaces the shortest: with lengths 3 to 10 held, a cell of 5 pushes
    // out the 3. The header at index 0 is never replaced, hence the + 1.
    if (rows.size() <= MEASURED * MEASURED || texts.size() < MEASURED + 1) {
      texts.push_back(cell);
      continue;
    }
    auto shortest = std::min_element(texts.begin() + 1, texts.end(),
                                     [](const std::string* a, const std::string* b) { return a->size() < b->size(); });
    if ((*shortest)->size() < cell->size()) *shortest = cell;
  }
  return texts;
}

}  // namespace

void ShowTextTable(HWND list, const std::vector<std::string>& headers, const TextRows& rows,
                   const std::vector<bool>& rightAligned, int pad) {
  ListView_SetExtendedListViewStyle(list, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  std::vector<int> widths(headers.size(), 0);
  const HDC dc = GetDC(list);
  // A DC from GetDC does not come with the list's font, so without this the widths would be
  // measured in another one.
  const HGDIOBJ font = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageA(list, WM_GETFONT, 0, 0)));
  for (size_t c = 0; c < widths.size(); ++c) {
    for (const std::string* text : MeasuredTexts(headers[c], rows, c)) {
      SIZE size{};
      GetTextExtentPoint32A(dc, text->c_str(), static_cast<int>(text->size()), &size);
      widths[c] = std::max(widths[c], static_cast<int>(size.cx));
    }
  }
  SelectObject(dc, font);
  ReleaseDC(list, dc);
  for (size_t c = 0; c < headers.size(); ++c) {
    LVCOLUMNA column{};
    column.mask = LVCF_FMT | LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
    column.fmt = c < rightAligned.size() && rightAligned[c] ? LVCFMT_RIGHT : LVCFMT_LEFT;
    column.pszText = const_cast<char*>(headers[c].c_str());
    column.iSubItem = static_cast<int>(c);
    column.cx = widths[c] + pad;
    ListView_InsertColumn(list, static_cast<int>(c), &column);
  }
  ListView_SetItemCountEx(list, static_cast<int>(rows.size()), 0);
}

void GiveTextCell(const TextRows& rows, NMLVDISPINFOA* info) {
  LVITEMA& item = info->item;
  if (!(item.mask & LVIF_TEXT) || !item.pszText || item.cchTextMax <= 0) return;
  // Emptied first, so the early returns below leave a valid empty text.
  item.pszText[0] = 0;
  if (item.iItem < 0 || static_cast<size_t>(item.iItem) >= rows.size()) return;
  const auto& cells = rows[static_cast<size_t>(item.iItem)];
  if (item.iSubItem < 0 || static_cast<size_t>(item.iSubItem) >= cells.size()) return;
  // Cuts the text to cchTextMax - 1 characters and always ends it with a null.
  lstrcpynA(item.pszText, cells[static_cast<size_t>(item.iSubItem)].c_str(), item.cchTextMax);
}

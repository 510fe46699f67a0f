#!/usr/bin/env python3
"""Writes the scores editor's dialog (18 columns of hole controls) into
scores_editor.rc beside this script. Run it after changing the layout."""
import os

LEFT = 66      # first hole column
STEP = 21      # column pitch
WIDE = 19      # edit width: three digits and the border
TOTAL = LEFT + 18 * STEP + 4

def cols(fmt):
    return [fmt.format(id=h, x=LEFT + h * STEP) for h in range(18)]

out = []
w = out.append
w("// The player scores editor. Written by scores_layout.py; edit that, not this.")
w("IDD_SCORES_EDITOR DIALOGEX 0, 0, %d, 196, IDD_SCORES_EDITOR  // help id: its own number" % (TOTAL + 30))
w("STYLE DS_MODALFRAME | DS_SHELLFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU")
w('CAPTION "Pinvale Player Scores"')
w('FONT 8, "MS Shell Dlg 2"')
w("BEGIN")
w('  LTEXT "&Player:", -1, 7, 9, 30, 8')
w("  LISTBOX IDC_SE_PLAYER, 40, 7, 120, 36, LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP")
w('  LTEXT "&Tees:", -1, 172, 9, 24, 8')
w("  COMBOBOX IDC_SE_TEES, 210, 7, 90, 80, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP")
w('  LTEXT "&Handicap:", -1, 172, 27, 36, 8')
w("  EDITTEXT IDC_SE_HANDICAP, 210, 25, 24, 12, ES_RIGHT | ES_AUTOHSCROLL")
w('  LTEXT "Hole:", -1, 7, 50, 50, 8')
for h in range(18):
    w('  CTEXT "%d", -1, %d, 50, %d, 8' % (h + 1, LEFT + h * STEP, WIDE))
w('  CTEXT "Total", -1, %d, 50, 24, 8' % TOTAL)
w('  LTEXT "Par:", -1, 7, 62, 50, 8')
for h in range(18):
    w('  CTEXT "4", IDC_SE_PAR_FIRST + %d, %d, 62, %d, 8' % (h, LEFT + h * STEP, WIDE))

def edit_row(label_kind, label, box, first, total, y):
    if label_kind == "text":
        w('  LTEXT "%s", -1, 7, %d, 56, 8' % (label, y + 2))
    else:
        w('  CONTROL "%s", %s, "Button", BS_AUTOCHECKBOX | WS_TABSTOP, 7, %d, 56, 10'
          % (label, box, y + 1))
    for line in cols('  EDITTEXT %s + {id}, {x}, %d, %d, 12, ES_NUMBER | ES_RIGHT | ES_AUTOHSCROLL' % (first, y, WIDE)):
        w(line)
    if total:
        w("  EDITTEXT %s, %d, %d, 24, 12, ES_RIGHT | ES_AUTOHSCROLL | ES_READONLY | NOT WS_TABSTOP" % (total, TOTAL, y))

edit_row("text", "&Strokes:", None, "IDC_SE_STROKES_FIRST", "IDC_SE_STROKES_TOTAL", 74)
edit_row("box", "P&utts:", "IDC_SE_PUTTS_BOX", "IDC_SE_PUTTS_FIRST", "IDC_SE_PUTTS_TOTAL", 90)
edit_row("box", "P&enalties:", "IDC_SE_PENALTIES_BOX", "IDC_SE_PENALTIES_FIRST",
         "IDC_SE_PENALTIES_TOTAL", 106)

def box_row(label, first, y):
    w('  LTEXT "%s", -1, 7, %d, 56, 8' % (label, y + 1))
    for h in range(18):
        # centred under the hole's edit
        w('  CONTROL "", %s + %d, "Button", BS_AUTOCHECKBOX | BS_NOTIFY | WS_TABSTOP, %d, %d, 10, 10'
          % (first, h, LEFT + h * STEP + (WIDE - 10) // 2, y))
box_row("&Bunker:", "IDC_SE_BUNKER_FIRST", 124)
box_row("S&and save:", "IDC_SE_SAND_SAVE_FIRST", 138)
box_row("&Drove fairway:", "IDC_SE_FAIRWAY_FIRST", 152)
edit_row("text", "Drive &Length:", None, "IDC_SE_DRIVE_FIRST", None, 164)
w('  DEFPUSHBUTTON "OK", IDOK, %d, 178, 50, 14' % (TOTAL + 30 - 7 - 50 - 6 - 50))
w('  PUSHBUTTON "Cancel", IDCANCEL, %d, 178, 50, 14' % (TOTAL + 30 - 7 - 50))
w("END")

here = os.path.dirname(os.path.abspath(__file__))
with open(os.path.join(here, "scores_editor.rc"), "w", newline="\n") as f:
    f.write("\n".join(out) + "\n")

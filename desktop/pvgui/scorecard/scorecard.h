// The scorecard: a course or a round drawn as a card of 24 cells per row, the game
// results panel below a round's card, and the scrolling window "PinvaleScoreCard"
// that shows both. Screen and printer share the drawing and the measuring.
#pragma once

#include <windows.h>

// Window extra bytes of a card window.
constexpr int CARD_ROUND_ID = 0;   // recordId of the round shown; 0 = course only
constexpr int CARD_COURSE_ID = 4;  // recordId of the course
constexpr int CARD_EXTRA_BYTES = 8;

constexpr const char* SCORECARD_CLASS = "PinvaleScoreCard";

// Card and panel width for a font whose "0" is cw pixels wide.
constexpr int CardWidth(int cw) { return 112 * cw + 24; }

// --- Drawing (the caller selects the font and keeps it) ---------------------------
// Draws the card of a course (roundId 0) or of a round with the given seat's detail
// and game rows; returns the height used, 0 when the course cannot be read.
int DrawScoreCard(HDC dc, int left, int top, int right, int bottom, int print, int roundId,
                  int courseId, int seat, int withGames);
// The round's game results below its card; draws nothing without games.
void DrawGamesPanel(HDC dc, int left, int top, int right, int bottom, int print, int roundId);

// --- Measuring ---------------------------------------------------------------------
// Both return 1; sizes in pixels for a font whose "0" measures cw by ch.
int ScoreCardExtent(int roundId, int courseId, int seat, int cw, int ch, int withGames,
                    int* width, int* height);
int GamesPanelExtent(int roundId, int cw, int ch, int* width, int* height);

// The card font from the system's message font at dpi; nullptr when it cannot be made.
// The caller deletes it.
HFONT CreateCardFont(UINT dpi = 0);  // 0: the system's dpi
// Width and height of "0" in the card font at dpi on the context; 0 when there is no font.
int MeasureCardFont(HDC dc, SIZE* zero, UINT dpi = 0);

// --- The window --------------------------------------------------------------------
int RegisterScoreCardClass(HINSTANCE instance);
int CreateScoreCard(HINSTANCE instance, HWND parent, HWND* window);
// Shows a course alone (no round) and lays the window out again.
int ShowCourseOnCard(HWND window, int courseId);
// Shows a round on its course and lays the window out again.
int ShowRoundOnCard(HWND window, int roundId, int courseId);
void LayoutScoreCard(HWND window, int sizeType, int clientWidth, int clientHeight);
LRESULT CALLBACK ScoreCardProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The seat whose detail and game rows every card shows; one for the whole process.
int GetSelectedSeat();
// Values outside 0..3 are refused (returns 0) and leave the seat unchanged.
int SetSelectedSeat(int seat);

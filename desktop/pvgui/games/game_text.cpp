// Texts of game results and of scorecard game cells.
#include <cstdio>

#include "game_engine.h"

namespace {

// A number cut short would read as another number: a text that does not fit is empty.
int Finish(char* text, int written, size_t textSize) {
  if (written >= 0 && static_cast<size_t>(written) < textSize) return written;
  text[0] = 0;
  return 0;
}

}  // namespace

int FormatGameResult(GameResult result, char* text, size_t textSize) {
  if (!text || textSize == 0) return 0;
  const auto print = [&](int written) { return Finish(text, written, textSize); };
  const int numerator = ResultNumerator(result);
  const int denominator = ResultDenominator(result);
  if (numerator == 0) return print(std::snprintf(text, textSize, "0"));
  const char sign = numerator < 0 ? '-' : '+';
  const int magnitude = numerator < 0 ? -numerator : numerator;
  if (denominator <= 1)
    return print(std::snprintf(text, textSize, "%c%d", sign, magnitude));
  // Shared wins in tenths, cut rather than rounded: 1/3 shows as +0.3.
  const int tenthsTotal = magnitude * 10 / denominator;
  const int whole = tenthsTotal / 10;
  const int tenths = tenthsTotal % 10;
  if (tenths != 0)
    return print(std::snprintf(text, textSize, "%c%d.%d", sign, whole, tenths));
  return print(std::snprintf(text, textSize, "%c%d", sign, whole));
}

int FormatCardValue(int value, char* text, size_t textSize, bool isSigned) {
  if (!text || textSize == 0) return 0;
  if (isSigned && value > 0)
    return Finish(text, std::snprintf(text, textSize, "+%d", value), textSize);
  return Finish(text, std::snprintf(text, textSize, "%d", value), textSize);
}

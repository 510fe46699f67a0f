// Numbers typed or pasted into the editors' number boxes.
#pragma once

#include <string_view>

// The decimal integer at the start of the text: leading blanks skipped, an optional
// sign, then digits up to the first other character; no digits reads as 0. Runs of
// digits too long for an int saturate instead of overflowing.
long long ReadDecimalText(std::string_view text);

// ReadDecimalText held to lo..hi.
int ReadDecimalInRange(std::string_view text, int lo, int hi);

// What the editors' fields take when OK is pressed, read strictly: text pasted into a
// field can hold anything, and a number that does not fit must not turn into another.
#pragma once

#include <string>
#include <string_view>

enum class FieldNumber { Ok, NotANumber, OutOfRange };

// The whole text as a decimal number in lo..hi: blanks around it are allowed, a minus
// sign only where lo is below 0, and nothing else but digits; an empty text reads as 0.
FieldNumber ReadFieldNumber(std::string_view text, int lo, int hi, int* value);

// The text without control characters (bytes below 0x20 and 0x7F: tab, escape, delete
// and the like), which have no place in a name or a city.
std::string WithoutControlCharacters(std::string_view text);

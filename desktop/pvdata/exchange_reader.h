// Reads course exchange text (the text the Courses view copies, and .gdx import files).
//
// What it accepts: lines ended by CRLF or LF; a block from "***BEGIN COURSE***" to
// "***END COURSE***" with its header lines and up to five "***T<n>***" tee sections, which
// take tee indexes 0, 1, ... in file order (a section without a tee name is dropped, so
// tees stay without gaps). Lines it does not expect, and lines whose numbers do not fit
// their field, are ignored; numbers that fit are taken as written, unchecked like records
// from the handheld. Texts longer than their fields are cut to fit. A block without its
// end line or without a name line adds no course. The par of each tee (teePar) is the sum
// of its hole pars.
//
// Encodings: a file that starts with the UTF-8 byte-order mark, or whose bytes are all
// well-formed UTF-8 with at least one beyond ASCII, is read as UTF-8, and one that starts
// with a UTF-16 byte-order mark as UTF-16; their texts are turned into the ANSI code page
// of the records (ansi_text.h); a byte-order mark at the start of a later line (files
// joined together) is passed over. Anything else is taken as ANSI text, byte for byte.
#pragma once

#include <string_view>
#include <vector>

#include "records.h"

namespace pvdata {

// The complete course blocks of the text, in file order; recordId 0, syncFlag 1.
// changedNames (may be null) receives, per course, how many of its texts the ANSI code
// page could not hold as written.
std::vector<CourseRecord> ReadCourseExchangeText(std::string_view text,
                                                 std::vector<int>* changedNames = nullptr);

}  // namespace pvdata

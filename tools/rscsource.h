// Parser of the readable source of the resource file "quilvera.rsc" (mkrsc builds the file from it).
//
// Source format. The source is UTF-8 text; lines end in LF or CR LF. Every text is stored in code page
// 437; a character that code page 437 lacks is an error.
//
//   # Dutch texts                a comment: a line whose first character is '#'
//                                (blank lines, of blanks and tabs only, are skipped as well)
//   [part0]                      starts the part of language index 0 (Dutch); [part0] .. [part5] in the
//                                order N E F D S I; each part is opened once over all sources
//   Verleden tijd:verl. tijd     a name text: stored as written, the key up to and including the first ':'
//   @h4:werkwoord                an item text: '@', the item's letter (an ASCII letter), its number (an
//                                optional '-' and decimal digits, -32768 .. 32767), ':', the text; stored
//                                under the item key ("4h:werkwoord"; "@h12:..." becomes "21h:...")
//   \@literal:text               a backslash first: the rest of the line is a name text as written, for
//                                keys that begin with '#', '[', '@', '\' or white space
//
// Every source file opens a part before its first entry. Everything after the ':' is the text, blanks
// included. Within a part every key is given once; the
// order of the lines does not matter (the part is stored sorted). An entry line must hold a ':' and a
// non-empty key, no control character but TAB, and at most 999 bytes in code page 437.
#pragma once

#include "tools/rscwriter.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

class RscSourceParser {
public:
    // Parses the text of one source file; parts and errors accumulate over several calls. False when
    // this text held an error.
    bool Parse(std::string_view text, const std::string& fileName);

    // The parts read so far, in the order they were opened.
    const std::vector<ResourcePart>& Parts() const { return parts_; }
    // Every error as "file:line: message", in source order.
    const std::vector<std::string>& Errors() const { return errors_; }

private:
    void Error(const std::string& file, int line, const std::string& message);
    bool Section(std::string_view line, const std::string& file, int lineNo);
    void Entry(std::string_view line, const std::string& file, int lineNo);

    std::vector<ResourcePart> parts_;
    std::vector<std::string> errors_;
    int current_ = -1;      // index into parts_, -1 before the first section
    bool skipping_ = false; // after a bad section line its entries are passed over
    std::vector<std::map<std::string, std::string>> keys_; // per part: key -> where it was given
};
